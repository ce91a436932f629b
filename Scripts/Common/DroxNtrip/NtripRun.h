#pragma once

#include "Scripts/Common/DroxNtrip/NtripAccount.h"
#include "Scripts/Common/DroxNtrip/NtripMailbox.h"
#include "engine/core/WorkerClock.h"

#include <atomic>
#include <thread>

namespace Quorvel::Common::DroxNtrip {

/// One run of the socket client: a thread that makes connection attempts until it is stopped or out of them.
/// Destroying a run stops it, and every wait of its threads gives way to that at once.
class NtripRun {
public:
    struct Plan {
        NtripAccount account;
        int maxRetryCount = 10;
        /// For the pauses between attempts and every silence that ends one.
        Engine::WorkerClock* clock = &Engine::WorkerClock::Steady();
    };

    NtripRun(Plan plan, NtripMailbox& mailbox);

    bool IsRun() const { return !HasEnded() && !_threadMain.get_stop_token().stop_requested(); }
    bool HasEnded() const { return _hasEnded; }

    /// Does not wait for the threads.
    void Stop() { _threadMain.request_stop(); }

private:
    void TaskMain(const std::stop_token& stop);
    void Attempt(int number, const std::stop_token& stop);

    const Plan _plan;
    NtripMailbox& _mailbox;
    std::atomic<bool> _hasEnded = false;
    std::jthread _threadMain;
};

} // namespace Quorvel::Common::DroxNtrip
