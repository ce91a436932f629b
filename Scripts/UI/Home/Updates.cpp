/*
 * Joins the app's and the firmware's updates into one area of the home screen. Both parts report
 * changes through OnChanged, and Draw then sets every text and button anew from their flags, so it
 * can be called at any time.
 */
#include "Scripts/UI/Home/Updates.h"

#include "Scripts/Settings.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"

namespace Quorvel::UI {

void Updates::Start() {
    // The three update prompts are in the list themselves, which keeps them from opening over each
    // other.
    prompts.YieldTo({&app.AppDownloadCheckDialog, &firmware.FirmwareDownloadCheckDialog,
                     &firmware.FirmwareInstallDialog, &_links.deviceConnectPanel, &_links.debugWindow,
                     &_links.confirmationDialog.window, &_links.progressDialog.window});
    app.OnChanged.AddListener(this, [this] { Draw(); });
    firmware.OnChanged.AddListener(this, [this] { Draw(); });
    enableUpdateReminder = false;
    firmware.Start();
    FollowProfile();
}

void Updates::FollowProfile() {
    // The current value is the fallback, so Start clears it first to keep reminders off unless the
    // profile asks for them.
    enableUpdateReminder = Settings::ModelValue("enable-update-reminder", enableUpdateReminder);
    firmware.FollowProfile();
    Draw();
}

void Updates::Check() {
    app.Check();
    firmware.Check();
    Draw();
}

void Updates::Draw() {
    app.WriteTexts();
    firmware.WriteTexts();
    UpgradeDialog.SetActive(enableUpdateReminder);
    BtnAppUpdate.SetActive(enableUpdateReminder && app.needUpdateApp);
    BtnFirmwareDownload.SetActive(enableUpdateReminder && firmware.needDownloadFirmware);
    BtnFirmwareInstall.SetActive(enableUpdateReminder && firmware.needInstallFirmware);
    // Reads the buttons set just above, so it has to come last.
    ImageRedDot.SetActive(BtnAppUpdate.IsActive() || BtnFirmwareDownload.IsActive() || BtnFirmwareInstall.IsActive());
}

} // namespace Quorvel::UI
