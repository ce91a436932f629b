/*
 * Runs the scan screen as a loop of passes. OnStart wires the listeners and starts one task, which
 * makes a pass, waits and repeats while the window is on. A pass first advances _state from the
 * status that SystemMonitor holds, then takes the connected or the disconnected branch, and both
 * hand the result on to the displays, hints and commands. The buttons go the other way: they send
 * a request, and the screen follows only when a later status shows its effect.
 */
#include "Scripts/UI/RecordPanel.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Platform.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Render3D/CloudRender/CloudRender.h"
#include "Scripts/Render3D/FingerEvent.h"
#include "Scripts/Render3D/OdomRender.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/AlbumPanel/AlbumPanel.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

using enum Types::StateRecordType;

// Called in every pass that records or saves, so it compares first; otherwise the same name would
// be set and logged again with each pass.
void CheckWorkingProjectName(const QString& projectName) {
    if (WorkingProjectMonitor::CurWorkingProjectName() == projectName)
        return;
    WorkingProjectMonitor::SetCurWorkingProjectName(projectName);
    LOG::Log("Current Working Project Name : " + projectName);
}

} // namespace

void RecordPanel::OnStart() {
    previews.InitUIView();
    LoadConfig();
    BindUIEvents();
    _automaticStop.FollowStatus();
    Settings::DeviceModelChangedEvent.AddListener(this, [this](const QString&) { OnDeviceModelChanged(); });
    window->OnTurnedOn.AddListener(this, [this] { OnPanelTurnOn(); });
    window->OnTurnedOff.AddListener(this, [this] { OnPanelTurnOff(); });
    SetJobReport();
    camera.TimeIntervalGroup.SetActive(false);
    // Started once for the life of the panel. Closing the window pauses this task and opening it
    // resumes it, so there are never two loops.
    StartTask(TimerUpdateUI());
}

void RecordPanel::BindUIEvents() {
    statusDisplay.BtnStatus.OnClick.AddListener(Common::Platform::OpenWifiSetting);
    Tgl_OperateTipEnable.OnTurnedOn.AddListener(this, [this] { SetOperateTipEnable(true); });
    Tgl_OperateTipEnable.OnTurnedOff.AddListener(this, [this] { SetOperateTipEnable(false); });
    // Every pass writes the other texts anew; these two wait for a change of their code.
    LocaleManager::LocaleChanged.AddListener(this, [this] {
        resumeStatus.Translate();
        _hints.WithdrawHint();
    });
}

// The report button appears when the operator confirms that the scan is saved, and
// CheckReportEntreUI hides it again at the next scan or when the link is lost. The flag is read
// anew at each click, not remembered from when the button was shown.
void RecordPanel::SetJobReport() {
    RemindRecordSaveFinishDialog->BtnYes.OnClick.AddListener(this, [this] {
        btn_toJobReport.SetActive(!Settings::IsQ730);
        resumeStatus.HideIcon();
    });
    btn_toJobReport.OnClick.AddListener(this, [this] {
        if (Settings::IsQ730)
            return;
        jobReportPanel->Object().SetActive(true);
        jobReportPanel->OpenPanel();
    });
    jobReportPanel->Object().SetActive(!Settings::IsQ730);
}

void RecordPanel::OnPanelTurnOn() {
    _isOn = true;
    OnDeviceModelChanged();
}

// Runs at each opening as well as at a change of model, so whatever is added here must bear being
// repeated.
void RecordPanel::OnDeviceModelChanged() {
    Tgl_OperateTipEnable.SetActive(!Settings::IsQ730);
    previews.CheckCamImageMirror();
    camera.ApplyVariant(CameraSettings::HasManualCapture());
}

void RecordPanel::RequestRecord() {
    // The connection as of the last pass, not the freshest status.
    if (!_state.isConnectedCur)
        return;
    camera.ApplyVariant(CameraSettings::HasManualCapture());
    commands.RequestRecord();
}

void RecordPanel::StopRecord(ScanCommands::StopCallback replied) {
    // Taken at sending, before any reply, so a stop that is later refused counts as recent too.
    // Sent at 100.0 and asked about at 101.5, it is 1.5 seconds old, and the automatic stop waits
    // the remaining 0.5 of its SettleSeconds.
    _stopSentAt = Engine::FrameTime::Now();
    commands.StopRecord(_automaticStop.Heeding(std::move(replied)));
}

double RecordPanel::SecondsSinceStop() const {
    return Engine::FrameTime::Now() - _stopSentAt;
}

void RecordPanel::OnBtnAlbumClicked() const {
    albumPanel->exitToRecordPanel = true;
}

void RecordPanel::OnBtnBatteryClicked() const {
    const auto& status = SystemMonitor::systemInfo;
    ShowToast(status ? Engine::Format(LocaleManager::tr("剩余电量{0}%"), status->battery.batteryData.availPercent)
                     : LocaleManager::tr("设备断连，请连接设备"));
}

void RecordPanel::SetOperateTipEnable(bool enable) {
    Settings::OperateTipEnable = enable;
    Settings::Store("operate_tip_enable", enable);
}

void RecordPanel::EnableSettings(bool enable) {
    constexpr float LockedOpacity = 0.25F;
    for (const auto& [panel, group] : {std::pair{&RtkSettingPanel, &CanvasGroupRtkSettingPanel},
                                       {&RtkEditPanel, &CanvasGroupRtkEditPanel},
                                       {&CamSettingPanel, &CanvasGroupCamSettingPanel}}) {
        // A closed window keeps its last look. One opened in the middle of a scan is locked by the
        // next pass, since UpdateUI calls this every time.
        if (panel->IsOn()) {
            group->SetInteractable(enable);
            group->SetOpacity(enable ? 1 : LockedOpacity);
        }
    }
}

void RecordPanel::ShowToast(const QString& message) const {
    toast->ShowMessage(message, 2);
}

Engine::Task<> RecordPanel::TimerUpdateUI() {
    for (;;) {
        // If the window closes during the wait below, the loop wakes once more and then stays
        // here, so _state keeps what the last pass saw.
        co_await Engine::Until([this] { return _isOn; });
        // One pass that fails must not leave the screen frozen for the rest of the day.
        Engine::RunLogged([this] { UpdateUI(); });
        co_await Engine::Seconds(ScanState::PassSeconds);
    }
}

void RecordPanel::UpdateUI() {
    const auto& status = SystemMonitor::systemInfo;
    // Must come first: the rest of the pass reads _state. A lost link is passed on as null, so
    // that the state advances without a status too.
    _state.Advance(status ? &*status : nullptr);
    WorkingProjectMonitor::CurStateRecordType = _state.recordStatusCur;
    if (status)
        UpdateConnected(*status);
    else
        UpdateDisconnected();
    EnableSettings(_state.recordStatusCur == StateReady);
}

void RecordPanel::UpdateConnected(const Common::SystemInfo& status) {
    readouts.Show(status, [this] { return droxPlugin->IsCellularEnabled(true); });
    _hints.CheckFixQuality(_state, status.rtk.rtkData.qualityCode);
    _watchdogs.UpdateRecorderState(status.recorder);
    FollowRecordState(status);
    SetRecordStatus(RecordLook::Of(_state));
    if (_state.IsScanning()) {
        previews.RosLeftImageCallback(*rosManager);
        previews.RosRightImageCallback(*rosManager);
        // Comes after SetRecordStatus, so that the photo notice is written over the look shown in
        // this same pass.
        FollowPhotoState(status.record.isTakingPhoto);
    }
    // Also runs when nothing is being scanned, which keeps the remembered levels current. A drop
    // found while the scanner is ready ends its countdown at once, as nothing records.
    _automaticStop.CheckResources();
    resumeStatus.CheckScanResumerState(status.mapping.mappingData.resumerStatusCode);
    _hints.CheckUserHintState(_state, status.mapping.mappingData.userHintCode);
}

void RecordPanel::UpdateDisconnected() {
    // Called in every pass without a status, not just the first.
    commands.OnLinkLost();
    SetRecordStatus(RecordLook::Of(_state));
    readouts.ShowDisconnected();
    CheckReportEntreUI();
    _hints.WithdrawHint();
}

void RecordPanel::FollowRecordState(const Common::SystemInfo& status) {
    switch (_state.recordStatusCur) {
    case StateSelfCheck:
    case StateReady:
        // Either state right after a saving one means that the scan is finished and saved.
        if (ScanState::IsSaving(_state.recordStatusPre))
            RemindRecordSaveFinishDialog->TurnOn();
        break;
    case StateInit:
        // Only the step from ready begins a new scan: the last one's cloud and track are cleared
        // and the watchdogs made ready before StateRecord consults them.
        if (_state.recordStatusPre == StateReady) {
            cloudRender->Reset();
            odomRender->Reset();
            _watchdogs.ReadyCheckRecorder();
            _watchdogs.ReadyCheckLidarMsg();
        }
        CheckReportEntreUI();
        break;
    case StateRecord:
        CheckWorkingProjectName(status.record.projectName);
        CheckReportEntreUI();
        if (!Settings::IsQ730) {
            _watchdogs.CheckRecorderStatus_OnRedording();
            _watchdogs.CheckLidarMsg_OnRecording(status.lidar.msg);
        }
        break;
    case StateSave:
        CheckWorkingProjectName(status.record.projectName);
        CheckReportEntreUI();
        break;
    case StateForceSave: CheckWorkingProjectName(status.record.projectName); break;
    default: break;
    }
}

void RecordPanel::FollowPhotoState(bool isTakingPhoto) {
    if (isTakingPhoto && _state.recordStatusCur == StateRecord)
        statusDisplay.ShowTakingPhoto();
    // Sounds play on a change only: false, true, true, false gives the on sound, nothing, then the
    // off sound. The notice above is repeated in each pass.
    if (std::exchange(_isTakingPhoto, isTakingPhoto) != isTakingPhoto)
        (isTakingPhoto ? SoundTakePhotoOn : SoundTakePhotoOff).Play();
}

void RecordPanel::SetRecordStatus(const RecordLook& look) {
    statusDisplay.Show(look);
    BtnCtrlPoint.SetInteractable(look.recordEnable);
    cloudRender->enableUpdate = look.recordEnable;
    odomRender->enableUpdate = look.recordEnable;
    fingerEvent->enableFocusTrace = look.recordEnable;
    BtnClickToCapture.SetActive(look.recordEnable && CameraSettings::HasManualCapture());
}

} // namespace Quorvel::UI
