/*
 * Each step taps through the home screen and, where it checks an outcome, waits for it before
 * returning. The steps that only tap leave it to the calling journey to look for what follows.
 */
#pragma once

#include "tests/journeys/pages/Page.h"

namespace Testing {

class HomePage : public Page {
public:
    using Page::Page;

    /// Leaves the chooser open.
    void ChooseUsb() {
        ui.Tap(app.home.panel->connection.BtnConnectMethod);
        ui.Tap(app.home.chooser->_btn_usb->button);
    }

    void CloseChooser() { ui.Tap(app.home.chooser->_btn_exit); }

    // The window alone is not enough: the step also waits until the no-data text is gone.
    void OpenHealth() {
        ui.Tap(app.home.panel->connection.BtnHms);
        ui.See(app.health.overview->window);
        ui.SeeNo(Translated("Hms无数据"));
    }

    void OpenScanScreen() {
        ui.Tap(app.home.panel->connection.BtnRecord);
        ui.See(Translated("设备就绪"));
    }

    void PutOffUpdate() { ui.Tap(Named("later")); }
    void OpenUpdates() { ui.Tap(Named("updates")); }

    void DownloadFirmware() {
        ui.Tap(app.home.panel->updates.BtnFirmwareDownload);
        ui.Tap(app.home.BtnYesFirmwareDownloadDialog);
    }

    void InstallFirmware() {
        ui.Tap(app.home.panel->updates.BtnFirmwareInstall);
        ui.Tap(app.home.BtnYesFirmwareInstallDialog);
    }
};

} // namespace Testing
