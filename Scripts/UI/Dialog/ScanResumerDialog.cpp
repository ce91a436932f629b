#include "Scripts/UI/Dialog/ScanResumerDialog.h"

#include "engine/tasks/Waits.h"

namespace Quorvel::UI {

void ScanResumerDialog::Reset() {
    _corDelaySetting.Stop();
    ConfirmationDialog::Reset();
}

void ScanResumerDialog::TurnOn(DialogMode mode, float stayDuration) {
    BtnYes.SetActive(mode != DialogMode::NoInteraction);
    BtnNo.SetActive(mode == DialogMode::YesAndNO);
    window.TurnOn();
    _corDelaySetting.Stop();
    if (mode == DialogMode::NoInteraction)
        _corDelaySetting = StartTask(DelayClose(stayDuration));
}

Engine::Task<> ScanResumerDialog::DelayClose(float seconds) {
    co_await Engine::Seconds(seconds);
    TurnOff();
}

} // namespace Quorvel::UI
