#pragma once

#include "Scripts/UI/Dialog/CountDownDialog.h"
#include "Scripts/UI/Dialog/ProjectNameDialog.h"
#include "Scripts/UI/Dialog/ProjectPreWorkDialog.h"
#include "Scripts/UI/Dialog/ScanResumerDialog.h"
#include "Scripts/UI/JobReportPanel/JobReportPanel.h"
#include "Scripts/UI/Scan/AutomaticStop.h"
#include "Scripts/UI/Scan/CameraPreviews.h"
#include "Scripts/UI/Scan/ScanCommands.h"
#include "Scripts/UI/Scan/ScanHints.h"
#include "Scripts/UI/Scan/ScanReadouts.h"
#include "Scripts/UI/Scan/ScanResumeStatus.h"
#include "Scripts/UI/Scan/ScanStatusDisplay.h"
#include "Scripts/UI/Scan/ScanWatchdogs.h"
#include "Scripts/UI/ScanSettings/CameraSettings.h"
#include "Scripts/UI/ScanSettings/RtkAccountSettings.h"
#include "Scripts/UI/ScanSettings/StoredSettings.h"
#include "engine/audio/SoundPlayer.h"

#include <limits>

namespace Quorvel {
class DroxPlugin;
} // namespace Quorvel

namespace Quorvel::Render3D {
class CloudRender;
class FingerEvent;
class OdomRender;
} // namespace Quorvel::Render3D

namespace Quorvel::UI {

class AlbumPanel;

/// The scan screen. While its window is open it reads the scanner's status ten times a second and hands it to its
/// collaborators. The scanner does the recording: its status is the truth, whatever was asked of it.
class RecordPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_REFERENCE(Engine::WindowWidget, window)
    SCENE_REFERENCE(Quorvel::UI::ProjectPreWorkDialog, projectPreWorkDialog)
    SCENE_REFERENCE(Quorvel::UI::ProjectNameDialog, projectNameDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, RemindPlacementDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, RemindRecordSaveFinishDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, DialogOnlyYes)
    /// When the automatic stop has given up on a scan that records on.
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, RemindStopByHandDialog)
    SCENE_REFERENCE(Quorvel::UI::CountDownDialog, countDownDialog)
    SCENE_REFERENCE(Quorvel::UI::ScanResumerDialog, scanResumerDialog)
    SCENE_REFERENCE(Quorvel::UI::JobReportPanel, jobReportPanel)
    Toast* toast = nullptr;
    AlbumPanel* albumPanel = nullptr;
    ROS::RosManager* rosManager = nullptr;
    DroxPlugin* droxPlugin = nullptr;
    Render3D::CloudRender* cloudRender = nullptr;
    Render3D::OdomRender* odomRender = nullptr;
    Render3D::FingerEvent* fingerEvent = nullptr;

    ScanThresholds thresholds;
    Engine::SoundPlayer SoundTakePhotoOn;
    Engine::SoundPlayer SoundTakePhotoOff;

    SCENE_VALUE(Quorvel::UI::ScanStatusDisplay, statusDisplay)
    SCENE_VALUE(Quorvel::UI::ScanReadouts, readouts, thresholds)
    SCENE_VALUE(Quorvel::UI::CameraPreviews, previews)
    SCENE_VALUE(Quorvel::UI::ScanResumeStatus, resumeStatus, *this)
    ScanCommands commands{*this};
    SCENE_VALUE(Quorvel::UI::RtkAccountSettings, rtkAccount, *this)
    SCENE_VALUE(Quorvel::UI::CameraSettings, camera, *this)

    SCENE_VALUE(Engine::ButtonWidget, BtnCtrlPoint)
    SCENE_VALUE(Engine::ButtonWidget, BtnClickToCapture)
    SCENE_VALUE(Engine::ButtonWidget, btn_toJobReport)
    SCENE_VALUE(Engine::ToggleWidget, Tgl_OperateTipEnable)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangePointSize)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangePointMaxNum)

    // The settings that the scanner takes only while it is ready. Each group is what its window shows.
    SCENE_VALUE(Engine::WindowWidget, RtkSettingPanel)
    SCENE_VALUE(Engine::WindowWidget, RtkEditPanel)
    SCENE_VALUE(Engine::WindowWidget, CamSettingPanel)
    SCENE_VALUE(Engine::Widget, CanvasGroupRtkSettingPanel)
    SCENE_VALUE(Engine::Widget, CanvasGroupRtkEditPanel)
    SCENE_VALUE(Engine::Widget, CanvasGroupCamSettingPanel)

    bool IsOn() const { return _isOn; }

    /// As of the last pass.
    const ScanState& State() const { return _state; }

    /// The record button: starts a scan when the scanner is ready, and stops the one that it is running.
    void RequestRecord();
    /// Every stop that the screen sends goes this way, so that the automatic stop knows how recent the last one is.
    void StopRecord(ScanCommands::StopCallback replied = {});
    /// Infinite before the first.
    double SecondsSinceStop() const;

    /// After a stop sent while the screen is closed, so that it reports the scan saved when it opens again.
    void ExpectSave() {
        if (!_isOn)
            _state.ExpectSave();
    }

    /// Makes the album lead back here.
    void OnBtnAlbumClicked() const;
    void OnBtnBatteryClicked() const;
    void SetOperateTipEnable(bool enable);
    void EnableSettings(bool enable);

    // The operator's choices. A text that is no enumerator's name changes nothing.
    static void SetViewMode(const QString& name);
    static void SetViewMode(Types::ViewMode value);
    static void SetCloudType(const QString& name);
    static void SetCloudType(Types::CloudType value);
    static void SetCameraCaptureMode(const QString& name);
    static void SetCameraCaptureMode(Types::CameraCaptureMode value);
    static void SetRtkAccountType(const QString& name);
    static void SetRtkAccountType(Types::RtkAccountType value);
    static void SetRtkFrameType(const QString& name);
    static void SetRtkFrameType(Types::RtkFrameType value);
    static void SetCamResType(const QString& name);
    static void SetCamResType(Types::CamResType value);

    /// Whether the operator chose a Chinese language; following the phone does not count.
    static bool CheckIsChinese();

    void HideAccountTypeByLocale() { rtkAccount.HideAccountTypeByLocale(); }
    void BtnRtkAccountSyncClicked();
    void BtnRtkMountPointClicked() const { rtkAccount.FetchMountPoints(); }
    static void OnBtnRtkTutorialClicked();
    void OnBtnNetworkTest() const;
    void OnBtnSignal4GClicked() const { rtkAccount.ShowSignal(); }

    void BtnCameraCaptureModeClicked() { camera.SendCaptureMode(); }
    void OnBtnCamSyncClicked();
    void OnBtnClickToCaptureClicked() { camera.TakePhoto(); }
    void OnBtnSettingsClicked();
    static void OnBtnInfoClicked();

    void LoadConfig() { _stored.LoadConfig(); }
    void SaveConfig() { _stored.SaveConfig(); }
    /// All but the RTK account.
    void SaveChoices() { _stored.SaveChoices(); }

    /// For two seconds.
    void ShowToast(const QString& message) const;

protected:
    void OnStart() override;

private:
    void BindUIEvents();
    void SetJobReport();
    void OnPanelTurnOn();
    void OnPanelTurnOff() { _isOn = false; }
    void OnDeviceModelChanged();

    Engine::Task<> TimerUpdateUI();
    void UpdateUI();
    void UpdateConnected(const Common::SystemInfo& status);
    void UpdateDisconnected();
    void FollowRecordState(const Common::SystemInfo& status);
    void FollowPhotoState(bool isTakingPhoto);
    void SetRecordStatus(const RecordLook& look);
    void CheckReportEntreUI() { btn_toJobReport.SetActive(false); }

    bool _isOn = false;
    ScanState _state;
    double _stopSentAt = -std::numeric_limits<double>::infinity();
    bool _isTakingPhoto = false;
    ScanWatchdogs _watchdogs{*this};
    AutomaticStop _automaticStop{*this};
    ScanHints _hints;
    StoredSettings _stored{*this};
};

} // namespace Quorvel::UI
