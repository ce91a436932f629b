/*
 * Drives the home screen and what opens from it: connecting, the album, documents and support,
 * updates, languages and the debug panel. Two app types spoil the stored data in their
 * constructors, so that their tests can check the notice with which the app reports the loss. The
 * other tests share HomeJourney, tap through its controls and then compare outside effects: the
 * windows that are on, the stored user config and the addresses handed to the fake phone.
 */
#include "Scripts/Common/DroxNtrip/PasswordProtection.h"
#include "Scripts/Settings.h"
#include "engine/core/Files.h"
#include "tests/journeys/pages/HomePage.h"
#include "tests/support/StatusBuilder.h"
#include "tests/support/TestSettings.h"

#include <QFileInfo>
#include <QQuickItem>

namespace {

using namespace Quorvel;
using namespace Testing;

// `connection` is initialised through `home`, so the two references must stay in this order.
struct HomeJourney : Journey<> {
    Screens::Home& home = app.home;
    UI::ConnectionDisplay& connection = home.panel->connection;
};

/// Two accounts were stored under a key file that is gone.
struct KeylessApp : ScriptedApp {
    // The order matters: Protect encrypts the passwords while the key file is in use, the accounts
    // are stored, and the file is removed last. Removed any earlier, the key would not be missing
    // for passwords that are already stored.
    KeylessApp() {
        const auto account = [](const QString& name, const QString& host) {
            return Engine::Json{
                {"rtkAccountType", 3},  {"rtkFrameType", 8002},
                {"account", name},      {"password", Common::DroxNtrip::PasswordProtection::Protect("s3cret")},
                {"ip", host},           {"port", "2101"},
                {"mount_point", "BASE"}};
        };
        // Both accounts go in with the same port and password and differ in name and host, so the
        // notice can be checked for listing them one by one.
        StoreUserConfig({{"ntripAccounts", Engine::Json::array({account("surveyor-north", "rtk.caster-network.example"),
                                                                account("crew2", "192.0.2.41")})}});
        QFile::remove(DataPath("passwords.key"));
    }
};

struct KeylessJourney : Journey<KeylessApp> {};

TEST_F(KeylessJourney, NamesTheAccountsWhosePasswordsMustBeTypedAgain) {
    UI::ConfirmationDialog& notice = *app.dialogs.yesOnlyConfirmation;
    See(notice.TextMessage);
    // An account is written as name, " @ ", host, ":" and port, one to a line and in stored order;
    // the text checked runs across the line break to the start of the second account.
    EXPECT_TRUE(notice.TextMessage.Text().contains("surveyor-north @ rtk.caster-network.example:2101\ncrew2"));
    Screenshot("stored-passwords-lost");
    Tap(notice.BtnYes);
    SeeNo(Translated("部分保存的数据无法读取"));
}

/// Its settings file lost its end.
struct UnreadableSettingsApp : ScriptedApp {
    // The text stops just after an array and an object are opened, so no JSON parser can accept
    // it.
    UnreadableSettingsApp() { Engine::WritePrivateFile(DataPath("user_config.json"), R"({"ntripAccounts": [{)"); }
};

struct UnreadableSettingsJourney : Journey<UnreadableSettingsApp> {};

TEST_F(UnreadableSettingsJourney, SaysThatTheSettingsWereResetAndWhereTheOldFileIs) {
    UI::ConfirmationDialog& notice = *app.dialogs.yesOnlyConfirmation;
    See(notice.TextMessage);
    // The notice has to name the file under which the unreadable settings are kept, which is the
    // old name with ".corrupt" added.
    EXPECT_TRUE(notice.TextMessage.Text().contains("user_config.json.corrupt"));
    Screenshot("stored-settings-reset");
    Tap(notice.BtnYes);
    SeeNo(notice.window);
}

TEST_F(HomeJourney, LeadsToTheScannerAndThenIntoScanning) {
    See(Translated("请先连接扫描仪"));
    // Without a scanner the record button must refuse taps; once a scanner is linked, the same
    // button opens the scan screen at the end of this test.
    EXPECT_FALSE(CanTap(connection.BtnRecord));
    Screenshot("home-alone");

    HomePage page(*this);
    page.ChooseUsb();
    Screenshot("home-chooser");
    page.CloseChooser();
    See(Translated("通过usb连接设备"));
    Screenshot("home-usb");
    // Leaves the USB choice made above before the link comes up, so the rest runs as a wifi
    // connection.
    Settings::DeviceConnectionMethodChange("wifi");

    SetLinked(true);
    ReportStatus(StatusBuilder().Text());
    See(WithText("Quorvel Tessik"));
    Screenshot("home-linked");
    ReportStatus(
        StatusBuilder().Model("Haldrun-Lidar-Go").Codes("LiDAR", Types::LivoxLidarDriverHms::InitFailed).Text());
    See(Translated("Hms异常"));
    Screenshot("home-fault");
    Tap(connection.BtnRecord);
    // Recording takes two windows, the shared record and replay window and the record window
    // within the scan screen, and both must be on.
    EXPECT_TRUE(app.windows.recordReplay.IsOn() && app.windows.record.IsOn());
    SeeNo(connection.BtnRecord);
}

TEST_F(HomeJourney, OpensTheAlbumWithoutAScanner) {
    Tap(home.BtnAlbum);
    EXPECT_TRUE(app.windows.album.IsOn());
    SeeNo(home.BtnAlbum);
}

TEST_F(HomeJourney, ReadsTheDocumentsAndReachesSupport) {
    UI::Help& help = home.panel->help;
    Tap(help.BtnTutorial);
    Screenshot("tutorial");
    Drag(Named("pages"), {0, -150});
    // A drag of 150 need not move the content by exactly that much; more than 50 is proof enough
    // that the document scrolled.
    EXPECT_GT(See(Named("pages")).property("contentY").toReal(), 50);
    Tap(home.BtnExportTutorial);
    // A desktop has no share sheet, and says where the copy went instead.
    See(WithText(Engine::Format(LocaleManager::tr("已保存到 {0}"),
                                DataPath(QFileInfo(help.PDFViewerTutorial.Path()).fileName()))));
    app.dialogs.toast->window.TurnOff();
    Tap(Named("back").In(help.TutorialPanel));

    Tap(Named("help"));
    Screenshot("help");
    Tap(help.BtnPrivacyPolicy);
    Screenshot("privacy");
    Tap(Named("back").In(help.PrivacyPanel));
    Tap(home.BtnSendEmail);
    Screenshot("contact");
    Tap(app.dialogs.confirmation->BtnYes);
    Tap(home.BtnCallTelephone);
    Tap(app.dialogs.confirmation->BtnYes);
    Tap(home.BtnAboutUs);
    // An ASSERT, because the next line indexes the list and would read past its end if no address
    // had been opened. The three are the mail, the call and the website, in the order of the taps;
    // asking for confirmation is not counted as opening.
    ASSERT_EQ(phone.openedUrls.size(), 3);
    EXPECT_TRUE(phone.openedUrls[0].startsWith("mailto:support@example.com"));
    EXPECT_EQ(phone.openedUrls.mid(1), QStringList({"tel:+1-202-555-0142", "https://www.example.com/"}));

    // Points the assets at a folder that does not exist, so the document that opened a moment ago
    // can no longer be found.
    Settings::assetsDirPath = DataPath("nowhere");
    Tap(help.BtnPrivacyPolicy);
    See(Translated("无法打开文档"));
}

TEST_F(HomeJourney, OffersANewApp) {
    Http().Reply(
        "latest?type=4",
        R"({"code":0,"data":{"appVersion":"","ossApkUrl":"http://host/a_v91.2.apk","versionDescription":""}})");
    Tap(home.panel->updates.app.ToggleVersionIgnoreAppDownloadCheckDialog);
    Screenshot("app-prompt");
    Tap(Named("later"));
    EXPECT_EQ(StoredUserConfig(*this)["appVersionIgnored"], "v91.2.0.0");

    // Put off, the new app is still offered among the updates of a model that shows them.
    app.settings.UpdateDeviceConfig("Quorvel-Tessik");
    HomePage(*this).OpenUpdates();
    Tap(home.panel->updates.BtnAppUpdate);
    Tap(home.panel->updates.app.BtnYesAppDownloadCheckDialog);
    // Comparing the whole list also shows that putting the app off earlier opened nothing.
    EXPECT_EQ(phone.openedUrls, QStringList{"http://host/a_v91.2.apk"});
}

TEST_F(HomeJourney, FitsThePhoneInEveryLanguage) {
    Tap(Named("language"));
    Screenshot("language");
    Close(home.language.window);

    // A phone held sideways, where the home screen has the least height for long captions.
    Resize({844, 390});
    app.settings.UpdateDeviceConfig("Quorvel-Tessik");
    // Goes through the enum itself, so a language added to it is covered without a change here.
    // Each button is found by the enum's name, while the user config holds the enum's number.
    for (const NominalLocaleType language : Common::EnumValues<NominalLocaleType>()) {
        const QString name = Common::EnumName(language);
        Tap(Named("language"));
        Tap(Named(name));
        EXPECT_EQ(StoredUserConfig(*this)["NominalLocaleType"], qToUnderlying(language));
        EXPECT_TRUE(See(Named(name)).property("checked").toBool());
        Close(home.language.window);
        Screenshot("home-in-" + name);
    }
}

TEST_F(HomeJourney, TwentyTapsOnTheLogoLeadToTheManualAddress) {
    // The position is worked out once and the taps go to that point, so they keep landing on the
    // same spot, 10 by 10 inside the logo, whatever the screen does between them.
    const QPoint logo = See(home.BtnToggleDebugPanel).mapToScene({10, 10}).toPoint();
    for (int tap = 0; tap < 20; ++tap)
        TapAt(logo);
    // The blank typed at the end must be gone from the address that reaches serverIpList.
    Enter(app.debug.InputServerIP, "127.0.0.9 ");
    Enter(app.debug.InputCloudTopic, "/other");
    EXPECT_EQ(Settings::serverIpList.last(), "127.0.0.9");
    EXPECT_EQ(StoredUserConfig(*this)["cloud-topic"], "/other");
    Tap(app.debug.BtnGotoSystemInfo);
    EXPECT_TRUE(phone.openedUrls.value(0).endsWith("/system_info.html"));
    // So that the next start asks for the way to the scanner again.
    Settings::DeviceConnectionMethodChange("wifi");
    // The method was set to wifi just before, so the empty string read back is the work of this
    // button.
    Tap(app.debug.BtnConnectionMethodNone);
    EXPECT_EQ(StoredUserConfig(*this)["current-connection-method"], "");

    Tap(app.view3d.cloudRender->TogglePointCloudSim);
    See(app.view3d.cloudRender->TextCloudInfo);
    Screenshot("debug");
    Tap(app.debug.BtnShowView);
    EXPECT_TRUE(app.windows.recordReplay.IsOn());
}

} // namespace
