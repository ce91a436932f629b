/*
 * Counts passes of recorder or LiDAR trouble on two separate fuses and raises one dialog, shared
 * by both, when a fuse passes its limit. Status updates only store the recorder's state, and the
 * checks made in each recording pass judge it. A blown fuse stays silent until something arms it
 * again.
 */
#include "Scripts/UI/Scan/ScanWatchdogs.h"

#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/RecordPanel.h"

namespace Quorvel::UI {

bool ScanWatchdogs::Fuse::Count() {
    // In single precision the twentieth pass is just above the limit.
    constexpr float Limit = 2;
    if (isArmed)
        seconds += ScanState::PassSeconds;
    if (seconds <= Limit)
        return false;
    *this = {};
    return true;
}

void ScanWatchdogs::UpdateRecorderState(const Common::SystemInfo::Recorder& recorder) {
    if (Settings::IsQ730)
        return;
    _recorderStatusIsNull = !recorder.hasStatus;
    if (!recorder.statusCodes.empty())
        _curRecorderState = recorder.statusCodes.front();
}

// Starting at 1.5 leaves half a second of trouble before the limit of 2.
void ScanWatchdogs::ReadyCheckRecorder() {
    // A recorder that never starts is reported sooner than one that falters.
    _recorderFuse = {.isArmed = true, .seconds = 1.5F};
}

void ScanWatchdogs::ReadyCheckLidarMsg() {
    _lidarFuse = {};
    _lidarMsgPre.clear();
}

void ScanWatchdogs::CheckRecorderStatus_OnRedording() {
    using enum Types::RecorderHms;
    const auto is = [this](Types::RecorderHms state) { return _curRecorderState == Types::HmsCode(state); };
    // States other than these and Running neither count nor reset, so time already gathered is
    // kept.
    if (_recorderStatusIsNull || is(Uninitialized) || is(Error)) {
        if (_recorderFuse.Count())
            Alert(LocaleManager::tr("RecorderStatusAnormal"), LocaleManager::tr("录制中Recorder状态异常"),
                  _recorderFuse);
    } else if (is(Running)) {
        _recorderFuse = {.isArmed = true};
    }
}

void ScanWatchdogs::CheckLidarMsg_OnRecording(const QString& msg) {
    if (msg.isEmpty())
        return;
    // A standing error arrives as the same text in each pass and must keep its count, so only a
    // changed text restarts the fuse from zero.
    if (msg != _lidarMsgPre) {
        _lidarMsgPre = msg;
        _lidarFuse = {.isArmed = msg.contains("ERROR")};
        if (!_lidarFuse.isArmed && _panel.DialogOnlyYes->IsOn())
            _panel.DialogOnlyYes->Reset();
    }
    if (_lidarFuse.Count())
        Alert({}, LocaleManager::tr("LiDARMsgError"), _lidarFuse);
}

void ScanWatchdogs::Alert(const QString& title, const QString& message, Fuse& fuse) {
    ConfirmationDialog& dialog = *_panel.DialogOnlyYes;
    dialog.Reset();
    dialog.SetTitle(title);
    dialog.SetMessage(message);
    // The new fuse starts at zero, so trouble that persists is reported again after another two
    // seconds.
    dialog.OnYes.AddListener(this, [&dialog, &fuse] {
        fuse = {.isArmed = true};
        dialog.TurnOff();
    });
    dialog.TurnOn();
}

} // namespace Quorvel::UI
