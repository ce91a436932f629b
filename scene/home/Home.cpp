/*
 * Assembles the home screen: the connection chooser, the login panel with its links to shared
 * windows and dialogs, and the listeners of the buttons. Plain opening and closing goes through
 * the Opens and Closes helpers, while actions with logic go to methods of the login panel through
 * Bind. The chooser has to exist before the login panel, and the login panel before the binding
 * steps.
 */
#include "scene/home/Home.h"

#include "Scripts/Common/Utils.h"
#include "engine/phone/Phone.h"
#include "engine/scene/Scene.h"
#include "scene/Bindings.h"
#include "scene/Windows.h"
#include "scene/dialogs/SharedDialogs.h"

namespace Quorvel::Screens {
namespace {

// Puts one button component per connection method on the chooser's own object, and lets the exit
// button close its window.
UI::DeviceConnectPanel& CreateChooser(Engine::Scene& scene) {
    using enum Types::ConnectionMethodType;
    auto& chooser = scene.Create<UI::DeviceConnectPanel>("DeviceConnectPanel");
    chooser._btn_wifi = &chooser.Object().AddComponent<UI::ConnectMethodBtn>(wifi);
    chooser._btn_usb = &chooser.Object().AddComponent<UI::ConnectMethodBtn>(usb);
    chooser._btn_bluetooth = &chooser.Object().AddComponent<UI::ConnectMethodBtn>(bluetooth);
    Closes(chooser._btn_exit, chooser.window);
    return chooser;
}

} // namespace

Home::Home(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs, const ROS::RosManager& rosManager,
           LocaleManager& localeManager)
    : chooser(&CreateChooser(scene)) {
    // The chooser is already set by the initializer list, so its window can be linked here. The
    // links also dereference the shared dialogs, which must therefore have been created earlier.
    panel = &scene.Create<UI::LoginPanel>("LoginPanel", UI::HomeLinks{.window = windows.home,
                                                                      .debugWindow = windows.debug,
                                                                      .deviceConnectPanel = chooser->window,
                                                                      .rosManager = rosManager,
                                                                      .toast = *dialogs.toast,
                                                                      .confirmationDialog = *dialogs.confirmation,
                                                                      .noticeDialog = *dialogs.yesOnlyConfirmation,
                                                                      .progressDialog = *dialogs.progress});
    panel->connection.SpriteBtnRecordConnected = "scan";
    panel->connection.SpriteBtnRecordNotConnected = "link-off";
    ImageLogo.SetTexture(Utils::LoadTexture2D(Engine::Phone::Current().AssetsFolder() + "/Images/AppIcon.png"));
    language.Bind(localeManager);
    BindWaysOut(windows);
    BindUpdates();
    BindHelp();
}

// The record button carries three listeners: one closes home and two open the replay window and
// the scan window, which are separate windows. The album button needs just one of each.
void Home::BindWaysOut(Windows& windows) {
    Engine::ButtonWidget& record = panel->connection.BtnRecord;
    Closes(record, windows.home);
    Opens(record, windows.recordReplay);
    Opens(record, windows.record);
    Closes(BtnAlbum, windows.home);
    Opens(BtnAlbum, windows.album);
    Bind(BtnToggleDebugPanel, &UI::LoginPanel::OnBtnToggleDebugPanelClicked);
}

// The app update, firmware download and firmware install follow one pattern: a button opens a
// check dialog, and its yes button closes it. For the two firmware dialogs the yes button also
// calls the login panel, with the closing listener added first.
void Home::BindUpdates() {
    UI::Updates& updates = panel->updates;
    Opens(updates.BtnAppUpdate, updates.app.AppDownloadCheckDialog);
    Closes(updates.app.BtnYesAppDownloadCheckDialog, updates.app.AppDownloadCheckDialog);

    Opens(updates.BtnFirmwareDownload, updates.firmware.FirmwareDownloadCheckDialog);
    Closes(BtnYesFirmwareDownloadDialog, updates.firmware.FirmwareDownloadCheckDialog);
    Bind(BtnYesFirmwareDownloadDialog, &UI::LoginPanel::OnBtnYesFirmwareDownloadDialogClicked);

    Opens(updates.BtnFirmwareInstall, updates.firmware.FirmwareInstallDialog);
    Closes(BtnYesFirmwareInstallDialog, updates.firmware.FirmwareInstallDialog);
    Bind(BtnYesFirmwareInstallDialog, &UI::LoginPanel::OnBtnYesFirmwareInstallDialogClicked);

    // Passes the prompts the five home windows they have to yield to. A new window of that kind
    // has to be added to this list.
    updates.prompts.YieldTo(
        {&UpdatesPanel, &HelpPanel, &language.window, &panel->help.TutorialPanel, &panel->help.PrivacyPanel});
}

// The tutorial and privacy buttons belong to the login panel's help part, the other four to this
// class, but their handlers are all methods of the login panel.
void Home::BindHelp() {
    Bind(panel->help.BtnTutorial, &UI::LoginPanel::OpenTutorialPage);
    Bind(panel->help.BtnPrivacyPolicy, &UI::LoginPanel::OnBtnPrivacyPageClicked);
    Bind(BtnExportTutorial, &UI::LoginPanel::OnBtnExportTutorial);
    Bind(BtnAboutUs, &UI::LoginPanel::OnBtnAboutUsClicked);
    Bind(BtnCallTelephone, &UI::LoginPanel::OnBtnCallTelephoneClicked);
    Bind(BtnSendEmail, &UI::LoginPanel::OnBtnSendEmailClicked);
}

// The panel is both the listener's owner and the object the handler is called on. Its pointer is
// copied into the binding, so it must be set before the first call.
void Home::Bind(Engine::ButtonWidget& button, void (UI::LoginPanel::*handler)()) {
    button.OnClick.AddListener(panel, std::bind_front(handler, panel));
}

} // namespace Quorvel::Screens
