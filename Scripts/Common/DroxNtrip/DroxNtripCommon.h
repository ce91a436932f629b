#pragma once

#include "Scripts/Common/DroxNtrip/IDroxNtrip.h"
#include "Scripts/Common/DroxNtrip/NtripRun.h"

#include <list>

namespace Quorvel::Common::DroxNtrip {

/// The NTRIP 1 client over a socket of our own, for every platform but Android. No operation waits for its threads;
/// only its destruction does.
class DroxNtripCommon final : public IDroxNtrip {
public:
    explicit DroxNtripCommon(Engine::WorkerClock& clock = Engine::WorkerClock::Steady()) { _plan.clock = &clock; }

    void SetConfig(NtripAccount ntripAccount, ProcessCallback processCallback, LogCallback logCallback,
                   int maxRetryCount) override;

    bool IsRun() const override { return !_runs.empty() && _runs.back().IsRun(); }
    void Start() override;
    void Stop() override;
    void SendGGA(const QString& GGA) override { _mailbox.PutSentence(GGA); }
    void SendFakeGGA() override;

    using IDroxNtrip::Process;
    void Process(NtripDataFlag flag, const QString& text) const { Process(DroxResponse{flag, text}.ToJsonText()); }
    void RunQueuedCalls() override;

private:
    NtripRun::Plan _plan;
    NtripMailbox _mailbox;
    std::list<NtripRun> _runs; ///< The newest last; the others are ending.
};

} // namespace Quorvel::Common::DroxNtrip
