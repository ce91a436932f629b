/*
 * Wires the settings of the scan screen to the record panel, which applies them. Choices such as
 * account type, capture mode or view mode go straight to the panel's static setters, steppers are
 * components placed on the panel's object, and display values go to the cloud manager. Opening a
 * settings panel locks or unlocks it by the recording state, and closing the camera or display
 * panel saves the choices.
 */
#include "scene/scan/settings/ScanSettings.h"

#include "Scripts/Settings.h"
#include "scene/rtk/Rtk.h"
#include "scene/scan/Scan.h"
#include "scene/view3d/View3D.h"

namespace Quorvel::Screens {

using UI::RecordPanel;

// Borrows the panel from the scan screen, so both that screen and the mount point picker must be
// constructed first.
ScanSettings::ScanSettings(Engine::Scene& scene, Scan& scan, View3D& view, Rtk& rtk) : panel(scan.panel) {
    // Gives the picker the address of the input that a pick fills.
    rtk.mountPointManager->InputFieldNtripMountPoint = &panel->rtkAccount.InputFieldNtripMountPoint;
    scan.btnSignal.OnClick.AddListener(panel, [this] { panel->OnBtnSignal4GClicked(); });
    WireRtk(scene);
    WireCamera();
    WireDisplay(view);
    WireWindows();
}

void ScanSettings::WireRtk(Engine::Scene& scene) {
    accounts = &scene.Create<UI::NtripAccountManager>("NtripAccountManager");
    accounts->recordPanel = panel;

    UI::RtkAccountSettings& account = panel->rtkAccount;
    account.accountType.OnChosen.AddListener([](Types::RtkAccountType type) { RecordPanel::SetRtkAccountType(type); });
    account.frameType.OnChosen.AddListener([](Types::RtkFrameType type) { RecordPanel::SetRtkFrameType(type); });
    account.ToggleRtkEnable.OnTurnedOn.AddListener(panel, [this] { panel->HideAccountTypeByLocale(); });
    // Switching RTK off is stored as the account type None, so there is no separate flag to keep
    // in step.
    account.ToggleRtkEnable.OnTurnedOff.AddListener(
        [] { RecordPanel::SetRtkAccountType(Types::RtkAccountType::None); });

    btnRtkSettings.OnClick.AddListener(panel, [this] { panel->RtkSettingPanel.TurnOn(); });
    // Editing an account implies that RTK is on, so the toggle is turned on before the edit panel
    // opens. The locale rule is applied here too, since a toggle that was already on may not
    // report a change.
    btnEditAccount.OnClick.AddListener(panel, [this] {
        panel->rtkAccount.ToggleRtkEnable.TurnOn();
        panel->HideAccountTypeByLocale();
        panel->RtkEditPanel.TurnOn();
    });
    // Rebuilds the list before showing it, so the dialog opens with current entries.
    btnSavedAccounts.OnClick.AddListener(accounts, [this] {
        accounts->UpdateList();
        accounts->NtripAccountListDialog.TurnOn();
    });
    btnMountPoints.OnClick.AddListener(panel, [this] { panel->BtnRtkMountPointClicked(); });
    btnRtkSync.OnClick.AddListener(panel, [this] {
        panel->RtkEditPanel.TurnOff();
        panel->BtnRtkAccountSyncClicked();
    });
    btnNetworkTest.OnClick.AddListener(panel, [this] { panel->OnBtnNetworkTest(); });
    btnTutorial.OnClick.AddListener(RecordPanel::OnBtnRtkTutorialClicked);
}

// The values are minimum, maximum, start, step and format. The time interval, for example, starts
// at 1 and one step up gives 1.5, shown as "1.5 s"; it stays between 0.5 and 30.
void ScanSettings::WireCamera() {
    UI::CameraSettings& camera = panel->camera;
    // The steps of what is sent as a float are exact in binary, so that stepping gathers no error.
    camera.ValueRangeTimeInterval = AddStepper({0.5F, 30, 1, 0.5F, "{0:.1f} s"});
    camera.ValueRangeDistanceInterval = AddStepper({0.5F, 20, 2, 0.5F, "{0:.1f} m"});
    camera.ValueRangeDegreeInterval = AddStepper({5, 180, 15, 5, "{0:.0f}°"});
    camera.ValueRangeImageQuality = AddStepper({10, 100, 90, 5, "{0:.0f}"});
    camera.ValueRangeSaveInterval = AddStepper({0.1F, 10, 1, 0.1F, "{0:.1f} s"});
    camera.ValueRangeDistanceMoved = AddStepper({0, 10, 0.5F, 0.25F, "{0:.2f} m"});
    camera.ValueRangeAngleRotated = AddStepper({0, 180, 15, 5, "{0:.0f}°"});

    camera.captureMode.OnChosen.AddListener(
        [](Types::CameraCaptureMode mode) { RecordPanel::SetCameraCaptureMode(mode); });
    camera.resolution.OnChosen.AddListener([](Types::CamResType type) { RecordPanel::SetCamResType(type); });

    btnCaptureSettings.OnClick.AddListener(panel, [this] {
        panel->OnBtnSettingsClicked();
        panel->CamSettingPanel.TurnOn();
    });
    camera.BtnCamSetting.OnClick.AddListener(panel, [this] { panel->CamSettingPanel.TurnOn(); });
    // The mode is sent first. Closing the panel then also runs the save listener that WireWindows
    // adds.
    btnCaptureModeSync.OnClick.AddListener(panel, [this] {
        panel->BtnCameraCaptureModeClicked();
        panel->CamSettingPanel.TurnOff();
    });
    btnCameraSync.OnClick.AddListener(panel, [this] { panel->OnBtnCamSyncClicked(); });
    panel->BtnClickToCapture.OnClick.AddListener(panel, [this] { panel->OnBtnClickToCaptureClicked(); });
}

void ScanSettings::WireDisplay(View3D& view) {
    panel->ValueRangePointSize = AddStepper({1, 10, 2, 1, "{0:.0f}"});
    // From 200,000 up to 5,000,000 points in steps of 200,000. The start of 1,800,000 lies on that
    // grid, eight steps above the minimum.
    panel->ValueRangePointMaxNum = AddStepper({200'000, 5'000'000, 1'800'000, 200'000, "{0:.0f}"});
    pointOpacity = AddStepper({10, 100, 100, 10, "{0:.0f}%"});

    Render3D::CloudManager* const cloud = view.cloudManager;
    panel->ValueRangePointSize->OnValueChanged().AddListener(cloud, [cloud](float size) { cloud->SetPointSize(size); });
    panel->ValueRangePointMaxNum->OnValueChanged().AddListener(cloud,
                                                               [cloud](float count) { cloud->SetPointCount(count); });
    // The stepper counts in percent and the cloud takes a fraction, so 80 becomes 0.8. The
    // division is in floating point and loses nothing to truncation.
    pointOpacity->OnValueChanged().AddListener(cloud,
                                               [cloud](float percent) { cloud->SetPointTransparency(percent / 100); });
    _viewMode.OnChosen.AddListener([](Types::ViewMode mode) { RecordPanel::SetViewMode(mode); });
    _cloudType.OnChosen.AddListener([](Types::CloudType type) { RecordPanel::SetCloudType(type); });

    // The view mode and colouring can change elsewhere, so both choices are set from the settings
    // each time before the panel opens.
    btnDisplay.OnClick.AddListener(panel, [this] {
        _viewMode.Show(Settings::viewMode);
        _cloudType.Show(Settings::cloudType);
        displayPanel.TurnOn();
    });
    btnInfo.OnClick.AddListener(RecordPanel::OnBtnInfoClicked);
}

void ScanSettings::WireWindows() {
    // The status loop would lock a panel only in its next pass.
    for (auto* window : {&panel->RtkSettingPanel, &panel->RtkEditPanel, &panel->CamSettingPanel}) {
        // Applies the lock at the moment of opening. Settings are enabled only in StateReady, and
        // any other recording state disables them.
        window->OnTurnedOn.AddListener(panel, [this] {
            panel->EnableSettings(panel->State().recordStatusCur == Types::StateRecordType::StateReady);
        });
    }
    // Saving on close covers every way of leaving these two panels, so the individual controls
    // need not save.
    for (auto* window : {&panel->CamSettingPanel, &displayPanel})
        window->OnTurnedOff.AddListener(panel, [this] { panel->SaveChoices(); });
}

// Places the stepper on the panel's object and returns its address. The callers keep only that
// pointer, and each call adds another component.
UI::ValueRange* ScanSettings::AddStepper(const UI::ValueRange::Setup& setup) const {
    return &panel->Object().AddComponent<UI::ValueRange>(setup);
}

} // namespace Quorvel::Screens
