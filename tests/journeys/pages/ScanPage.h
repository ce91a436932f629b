/*
 * Walks a scan from naming the project to the report and back home, one step for each stage. The
 * steps have to be called in the order of the stages, since each taps what the one before has
 * brought up. Most end by waiting for the next notice, and AwaitLiveData also reads the panel's
 * state directly.
 */
#pragma once

#include "tests/journeys/pages/Page.h"

namespace Testing {

/// The scanner's initialisation and saving must be Held, or their notices could pass unseen.
class ScanPage : public Page {
public:
    using Page::Page;

    /// From the record button to the placement reminder.
    void NameProject(const QString& name) {
        ui.Tap(app.scan.btnRecord);
        ui.Tap(_panel.projectPreWorkDialog->BtnDelete);
        ui.Type(name);
        ui.Tap(_panel.projectPreWorkDialog->BtnYes);
        ui.See(_panel.RemindPlacementDialog->BtnYes);
    }

    void ConfirmPlacement() {
        ui.Tap(_panel.RemindPlacementDialog->BtnYes);
        ui.See(_panel.statusDisplay.RemindRecordInitDialog);
    }

    void AwaitScanning() { ui.See(Translated("数据采集中")); }

    void AwaitLiveData() {
        AwaitScanning();
        Await("both cameras", [this] {
            return _panel.previews.LeftRawImageCamera.HasTexture() && _panel.previews.RightRawImageCamera.HasTexture();
        });
        const auto walked = [this] { return _panel.odomRender->trajectory->Positions().size(); };
        // The count is taken when the lambda is made, so growth is measured from here: with 40
        // positions now, the wait ends at 51.
        Await("the trajectory to grow", [&, before = walked()] { return walked() > before + 10; });
        Await("the cloud to grow",
              [this, before = app.view3d.cloudManager->index] { return app.view3d.cloudManager->index != before; });
    }

    /// Leaves the list of control points open.
    void AddControlPoint() {
        Quorvel::Screens::ControlPoints& points = app.scan.controlPoints;
        ui.Tap(_panel.BtnCtrlPoint);
        ui.Tap(points.btnAdd);
        ui.Tap(points.btnConfirmInsert);
        // Waits for the dialog to appear first. SeeNo alone could pass before it had opened.
        ui.See(points.manager->progressDialog->window);
        ui.SeeNo(points.manager->progressDialog->window);
    }

    void TakePhoto() {
        ui.Tap(_panel.BtnClickToCapture);
        ui.See(Translated("拍照成功！"));
    }

    // Taps the same button that NameProject starts with, so it stops a scan only while one is
    // running.
    void Stop() {
        ui.Tap(app.scan.btnRecord);
        ui.See(_panel.statusDisplay.RemindRecordSaveDialog);
    }

    void AwaitSaved() { ui.See(_panel.RemindRecordSaveFinishDialog->BtnYes); }
    void ConfirmSaved() { ui.Tap(_panel.RemindRecordSaveFinishDialog->BtnYes); }

    void OpenReport(const QString& project) {
        ui.Tap(_panel.btn_toJobReport);
        // Searched within the report's window, so that the name shown elsewhere does not count.
        ui.See(WithText(project).In(_panel.jobReportPanel->window));
    }

    void CloseReport() { ui.Close(_panel.jobReportPanel->window); }

    void GoHome() {
        ui.Tap(app.scan.btnHome);
        ui.See(app.home.panel->connection.BtnRecord);
    }

private:
    Quorvel::UI::RecordPanel& _panel = *app.scan.panel;
};

} // namespace Testing
