/*
 * Runs the NTRIP client on a thread of its own, as a bounded series of connection attempts that
 * report through the shared mailbox. TaskMain owns the loop and the handling of failures, while
 * Attempt carries out one connection from host look-up to close. The stop token reaches the
 * look-up, the attempt and each pause, so one request ends whichever is in progress.
 */
#include "Scripts/Common/DroxNtrip/NtripRun.h"

#include "Scripts/Common/DroxNtrip/NtripAttempt.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Quorvel::Common::DroxNtrip {
namespace {

constexpr std::chrono::milliseconds PauseAfterClose{1000};

} // namespace

// The thread is the last member declared, so the plan, the mailbox and the end flag are all
// initialised before TaskMain can read them.
NtripRun::NtripRun(Plan plan, NtripMailbox& mailbox)
    : _plan(std::move(plan)), _mailbox(mailbox), _threadMain(std::bind_front(&NtripRun::TaskMain, this)) {}

void NtripRun::TaskMain(const std::stop_token& stop) {
    _mailbox.Log("[TaskMain] start TaskMain now");
    // Attempts that connected count as well as those that failed. With a maximum of 10, the log
    // shows 0/10 to 9/10.
    for (int number = 0; number < _plan.maxRetryCount && !stop.stop_requested(); ++number) {
        try {
            Attempt(number, stop);
        } catch (const std::exception& failure) {
            // An exception during a stop is taken as part of the stop, so no disconnection is
            // reported for it.
            if (stop.stop_requested())
                break;
            _mailbox.Process(NtripDataFlag::Disconnected);
            _mailbox.Log(QString("[TaskMain] ") + failure.what());
            // A caster that is restarting refuses for a few seconds: a run must outlast that.
            _plan.clock->Sleep(PauseAfterClose, stop);
        }
    }
    if (stop.stop_requested())
        _mailbox.Log("[TaskMain] stop all tasks, exit!");
    _hasEnded = true;
}

void NtripRun::Attempt(int number, const std::stop_token& stop) {
    // The look-up overwrites only this copy, so the next attempt resolves the configured name
    // afresh.
    NtripAccount account = _plan.account.Clone();
    account.ip = Engine::ResolveHost(account.ip, stop);
    _mailbox.Process(NtripDataFlag::Connecting);
    _mailbox.Log(
        Engine::Format("[TaskMain] create new network and socket! retry [{0}/{1}]", number, _plan.maxRetryCount));
    if (account.ip.isEmpty())
        throw Engine::Error("Cannot resolve \"" + _plan.account.ip + '"');

    NtripAttempt(std::move(account), _mailbox, *_plan.clock, stop).Run();
    if (!stop.stop_requested()) {
        _mailbox.Log("[TaskMain] socket is closed, sleep a little while!");
        _plan.clock->Sleep(PauseAfterClose, stop);
    }
}

} // namespace Quorvel::Common::DroxNtrip
