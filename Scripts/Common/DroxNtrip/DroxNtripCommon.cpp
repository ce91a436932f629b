#include "Scripts/Common/DroxNtrip/DroxNtripCommon.h"

#include "Scripts/Common/DroxNtrip/GGA.h"

namespace Quorvel::Common::DroxNtrip {

void DroxNtripCommon::SetConfig(NtripAccount ntripAccount, ProcessCallback processCallback, LogCallback logCallback,
                                int maxRetryCount) {
    if (!ntripAccount.mount_point.startsWith('/'))
        ntripAccount.mount_point.prepend('/');
    _plan.account = std::move(ntripAccount);
    _plan.maxRetryCount = maxRetryCount;
    SetCallbacks(std::move(processCallback), std::move(logCallback));
}

void DroxNtripCommon::Start() {
    Stop();
    _runs.remove_if(std::mem_fn(&NtripRun::HasEnded));
    if (const auto objection = _plan.account.Objection())
        Log(*objection);
    else
        _runs.emplace_back(_plan, _mailbox);
}

void DroxNtripCommon::Stop() {
    if (!_runs.empty())
        _runs.back().Stop();
}

void DroxNtripCommon::SendFakeGGA() {
    const QString sentence = GGA::GetGGA();
    SendGGA(sentence);
    Log(sentence);
}

void DroxNtripCommon::RunQueuedCalls() {
    for (const auto& [to, text] : _mailbox.TakeCalls()) {
        if (to == NtripMailbox::Call::To::Process)
            Process(text);
        else
            Log(text);
    }
}

} // namespace Quorvel::Common::DroxNtrip
