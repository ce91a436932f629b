/*
 * Builds the scan screen around the record panel. The constructor first hands the panel the
 * window, device link and render objects it works with, then sets its look, creates its dialogs
 * and finally connects the buttons. The helpers fill in the panel's pointers, so each relies on
 * the panel created in the initializer list.
 */
#include "scene/scan/Scan.h"

#include "Scripts/UI/OperatingTip/OperatingTipController.h"
#include "scene/Bindings.h"
#include "scene/DeviceLink.h"
#include "scene/Windows.h"
#include "scene/dialogs/SharedDialogs.h"
#include "scene/view3d/View3D.h"

namespace Quorvel::Screens {

Scan::Scan(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs, DeviceLink& link, View3D& view)
    : panel(&scene.Create<UI::RecordPanel>("RecordPanel")) {
    // The panel keeps these as plain pointers to objects that belong to others, so the link and
    // the view must have theirs set before this constructor runs.
    panel->window = &windows.record;
    panel->toast = dialogs.toast;
    panel->rosManager = link.rosManager;
    panel->droxPlugin = link.droxPlugin;
    panel->cloudRender = view.cloudRender;
    panel->odomRender = view.odomRender;
    panel->fingerEvent = view.fingerEvent;

    ChooseLook();
    AddDialogs(scene, dialogs);
    AddJobReport(scene, windows, dialogs);
    AddTips(scene);
    controlPoints.Wire(scene, *dialogs.toast, panel->BtnCtrlPoint);
    BindControls(windows);
}

// Chooses the sprites and sounds, and then hides what must not show before there is a state to
// report: both reminders, the resume icon, the job report button and the capture button.
void Scan::ChooseLook() {
    auto& status = panel->statusDisplay;
    status.SpriteRecordStateReady = "record";
    status.SpriteRecordStateRecord = "stop";
    // Ten spokes, as the loop turns a spinner in ten steps.
    status.SpriteRecordStateTransition = "spokes";
    status.ImageRecordInit.SetSprite("spokes");
    status.ImageRecordSave.SetSprite("spokes");
    panel->readouts.SpriteSignalError = "signal-error";
    // Five sprites for levels 0 to 4, lowest first.
    panel->readouts.SpriteSignal = {"signal-0", "signal-1", "signal-2", "signal-3", "signal-4"};
    panel->SoundTakePhotoOn.clip = "Sounds/TakePhotoOn.wav";
    panel->SoundTakePhotoOff.clip = "Sounds/TakePhotoOff.wav";

    status.RemindRecordInitDialog.SetActive(false);
    status.RemindRecordSaveDialog.SetActive(false);
    panel->resumeStatus.HideIcon();
    panel->btn_toJobReport.SetActive(false);
    panel->BtnClickToCapture.SetActive(false);
}

// Most of these dialogs become pointers in the panel. The project picker is instead reached
// through the pre-work dialog, which gets its address.
void Scan::AddDialogs(Engine::Scene& scene, SharedDialogs& dialogs) {
    auto& picker = scene.Create<UI::ProjSelectPanel>("ProjSelectPanel");
    picker.toast = dialogs.toast;
    panel->projectPreWorkDialog = &scene.Create<UI::ProjectPreWorkDialog>("ProjectPreWorkDialog");
    panel->projectPreWorkDialog->panel_projSelect = &picker;
    panel->projectNameDialog = &scene.Create<UI::ProjectNameDialog>("ProjectNameDialog");
    panel->countDownDialog = &scene.Create<UI::CountDownDialog>("CountDownDialog");
    panel->scanResumerDialog = &scene.Create<UI::ScanResumerDialog>("ScanResumerDialog");

    panel->RemindPlacementDialog = &scene.Create<UI::ConfirmationDialog>("RemindPlacementDialog");
    // Only the No button is wired here, as it does nothing but dismiss.
    Closes(panel->RemindPlacementDialog->BtnNo, panel->RemindPlacementDialog->window);

    panel->RemindRecordSaveFinishDialog = &scene.Create<UI::ConfirmationDialog>("RemindRecordSaveFinishDialog");
    // With No hidden, Yes is the only answer, and all it has to do is close the dialog.
    panel->RemindRecordSaveFinishDialog->BtnNo.SetActive(false);
    Closes(panel->RemindRecordSaveFinishDialog->BtnYes, panel->RemindRecordSaveFinishDialog->window);

    panel->RemindStopByHandDialog = &scene.Create<UI::ConfirmationDialog>("RemindStopByHandDialog");

    // Not the shared one: the watchdogs close theirs, whatever it shows.
    panel->DialogOnlyYes = &scene.Create<UI::ConfirmationDialog>("DialogOnlyYes");
    panel->DialogOnlyYes->BtnNo.SetActive(false);
}

// The report gets the second toast, which leaves the first free for the scan panel's own messages,
// and both the home and scan windows.
void Scan::AddJobReport(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs) {
    panel->jobReportPanel = &scene.Create<UI::JobReportPanel>("JobReportPanel");
    panel->jobReportPanel->Toast2 = dialogs.toast2;
    panel->jobReportPanel->loginPanel = &windows.home;
    panel->jobReportPanel->recordPanel = &windows.record;
}

void Scan::AddTips(Engine::Scene& scene) {
    tips = &scene.Create<UI::OperatingTipPanel>("OperatingTip");
    tips->tipImage.SetSprite("satellite");
    tips->info.sprite = "success";
    tips->warn.sprite = "warning";
    tips->error.sprite = "error";
    // The controller is added last, to the same object, when the panel already has its sprites.
    tips->Object().AddComponent<UI::OperatingTipController>();
}

void Scan::BindControls(Windows& windows) {
    // Leaving undoes both windows that make up the scan screen, the controls and the replay window
    // below, before home is shown.
    btnHome.OnClick.AddListener(panel, [&windows] {
        windows.record.TurnOff();
        windows.recordReplay.TurnOff();
        windows.home.TurnOn();
    });
    // The remaining buttons forward to the panel, except the RTK one, which flips its detail
    // window open or shut here.
    btnRecord.OnClick.AddListener(panel, [this] { panel->RequestRecord(); });
    btnBattery.OnClick.AddListener(panel, [this] { panel->OnBtnBatteryClicked(); });
    btnRtk.OnClick.AddListener(panel, [this] { rtkDetail.Toggle(); });
}

} // namespace Quorvel::Screens
