/*
 * Runs the home screen inside a scripted app with simulated time and checks what the operator
 * would see on it. A test sets the platform or stored settings where it needs them, calls Start(),
 * then changes the link, the status or the settings and reads the widgets. Changes of link and
 * status are followed by a wait of 1.1 seconds before the check, while taps are checked at once.
 * The fixture is itself the scripted app, so each test gets a new one, but Settings and
 * WorkingProjectMonitor are reached through static members.
 */
#include "Scripts/Common/StatusTables.h"
#include "Scripts/Controller/Usb/UsbNetController.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"
#include "tests/support/TestSettings.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using namespace Quorvel;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Types::StateRecordType;

struct HomeTest : testing::Test, ScriptedApp {
    // Members are initialised in the order of declaration, so panel must stand before display,
    // which is bound through it. The app itself belongs to a base class and exists by then.
    UI::LoginPanel& panel = *app.home.panel;
    UI::ConnectionDisplay& display = panel.connection;
    UI::DeviceConnectPanel& chooser = *app.home.chooser;

    // The wait is part of the helper because callers read the widgets straight afterwards. Without
    // an argument it reports the builder's default status.
    void Connect(const StatusBuilder& status = {}) {
        ReportStatus(status.Text());
        Advance(1.1);
    }

    // The pause also follows the last tap, so two calls in a row keep the same 0.9 seconds between
    // taps as one longer call would.
    void TapLogo(int times) {
        for (int tap = 0; tap < times; ++tap) {
            app.home.BtnToggleDebugPanel.tap();
            Advance(0.9);
        }
    }
};

TEST_F(HomeTest, FollowsTheLinkAndAllowsScanningOnceTheModelIsKnown) {
    Start();
    EXPECT_EQ(display.ImageConnectStatus.Color(), Types::ImageConnectStatusColor::Red);
    EXPECT_EQ(display.TextConntionReminder.Text(), "Connect over Wi-Fi");

    // A link without a status turns the sign green, but the model is still unknown, so scanning
    // stays barred until Connect() below.
    SetLinked(true);
    Advance(1.1);
    EXPECT_EQ(display.ImageConnectStatus.Color(), Types::ImageConnectStatusColor::Green);
    EXPECT_FALSE(display.TextConntionReminder.IsVisible());
    EXPECT_FALSE(display.BtnRecord.IsInteractable());

    Connect();
    EXPECT_TRUE(display.BtnRecord.IsInteractable());
    EXPECT_TRUE(display.TextBtnRecordConnected.IsVisible());

    SetLinked(false);
    Advance(1.1);
    EXPECT_EQ(display.ImageConnectStatus.Color(), Types::ImageConnectStatusColor::Red);
    EXPECT_EQ(display.ImageBtnRecord.Sprite(), display.SpriteBtnRecordNotConnected);
    EXPECT_TRUE(display.TextBtnRecordNotConnected.IsVisible());
    EXPECT_FALSE(display.BtnHms.IsVisible());
}

TEST_F(HomeTest, ShowsEachModelAndKeepsThePictureWhenOneIsMissing) {
    Start();
    const QImage standard = display.ImageScanner.Texture();
    Connect(StatusBuilder().Model("Pelkane"));
    const QImage pelkane = display.ImageScanner.Texture();
    EXPECT_EQ(display.TextDeviceName.Text(), "Pelkane");
    // The new picture must differ from the first one, or the comparison with it further down would
    // prove nothing.
    EXPECT_FALSE(pelkane.isNull() || pelkane == standard);
    EXPECT_FALSE(display.BtnConnectMethod.IsVisible()) << "it has Wi-Fi alone";

    // With no pictures to load from this folder, the name must still change, while the picture of
    // the model before stays.
    Settings::assetsDirPath = DataPath("nowhere");
    Connect(StatusBuilder().Model("Quorvel-Yarl"));
    EXPECT_EQ(display.TextDeviceName.Text(), "Quorvel Yarl");
    EXPECT_TRUE(display.ImageScanner.Texture() == pelkane);
    EXPECT_TRUE(display.BtnConnectMethod.IsVisible());
}

TEST_F(HomeTest, HealthButtonTellsOfAFaultAndLeadsToTheOverview) {
    Start();
    Connect();
    EXPECT_TRUE(display.BtnHms.IsVisible());
    EXPECT_EQ(display.TextBtnHms.Text(), LocaleManager::tr("Hms正常"));

    Connect(StatusBuilder().Codes("LiDAR", Types::LivoxLidarDriverHms::InitFailed));
    EXPECT_EQ(display.TextBtnHms.Text(), LocaleManager::tr("Hms异常"));
    EXPECT_EQ(display.ImageBtnHms.Color(), Types::ImageBatteryStatusColor::Red);
    display.BtnHms.tap();
    EXPECT_FALSE(app.windows.home.IsOn());

    Connect(StatusBuilder().Model("Vostrel-Lite"));
    EXPECT_FALSE(display.BtnHms.IsVisible()) << "that model has no health checks";
}

TEST_F(HomeTest, TheMethodCannotBeChangedDuringAScan) {
    Start();
    Connect();
    // The expectation rests on the order of the enumerators: those up to StateReady leave the
    // method open to change, those above it hide the button.
    for (const auto state : {StateInit, StateReady, StateRecord, StateSave, StateError}) {
        WorkingProjectMonitor::CurStateRecordType = state;
        Advance(1.1);
        EXPECT_EQ(display.BtnConnectMethod.IsVisible(), state <= StateReady) << Common::EnumName(state).toStdString();
    }
}

TEST_F(HomeTest, AStoredUsbMethodStartsDiscoveryAfterASecond) {
    phone.platform = Engine::PlatformKind::Android;
    StoreUserConfig({{"current-connection-method", "usb"}});
    Start();
    // The two waits stand on either side of one second: nothing at 0.9, connected at 1.1.
    Advance(0.9);
    EXPECT_FALSE(Usb::UsbNetController::IsConnected());
    Advance(0.2);
    EXPECT_TRUE(Usb::UsbNetController::IsConnected());
}

TEST_F(HomeTest, ChooserOffersTheProfilesMethodsAndTakesOneChoiceASecond) {
    phone.platform = Engine::PlatformKind::Android;
    Start();
    display.BtnConnectMethod.tap();
    ASSERT_TRUE(chooser.window.IsOn());
    EXPECT_FALSE(chooser._btn_bluetooth->button.IsVisible());

    // All three taps fall in the same instant. The first does not use up the second's one choice,
    // since the usb tap after it is stored; the last comes too soon after that and is ignored.
    chooser._btn_wifi->button.tap();
    chooser._btn_usb->button.tap();
    chooser._btn_wifi->button.tap();
    EXPECT_EQ(StoredUserConfig(*this)["current-connection-method"], "usb");
    EXPECT_TRUE(chooser._btn_wifi->_mask.IsVisible() && !chooser._btn_usb->_mask.IsVisible());
    EXPECT_EQ(display.TextConntionReminder.Text(), "Connect over USB");
    // Only Wi-Fi leads to a page of the phone's settings, so with usb chosen the list stays empty.
    display.BtnConnect.tap();
    EXPECT_THAT(phone.openedSettings, IsEmpty());

    Advance(1.1);
    chooser._btn_wifi->button.tap();
    display.BtnConnect.tap();
    EXPECT_THAT(phone.openedSettings, ElementsAre("android.settings.WIFI_SETTINGS"));
}

TEST_F(HomeTest, WithoutAMethodTheChooserOpensAndCannotBeLeftBeforeAChoice) {
    Start();
    // The method is held both as text and as an enumerator, so both are emptied before the event
    // makes the panel look at them again.
    Settings::connectionMethod.clear();
    Settings::CurConnectionMethodType = Types::ConnectionMethodType::none;
    Settings::DeviceModelChangedEvent.Invoke("default");
    chooser._btn_exit.tap();
    ASSERT_TRUE(chooser.window.IsOn());

    chooser._btn_wifi->button.tap();
    chooser._btn_exit.tap();
    EXPECT_FALSE(chooser.window.IsOn());
}

TEST_F(HomeTest, TwentyTapsWithoutAPauseToggleTheDebugWindow) {
    Start();
    // 19 taps end with a pause of 0.9, and 0.2 more makes 1.1 seconds, which starts the count
    // afresh. The next 19 therefore fall one short, and the single tap after them is the
    // twentieth.
    TapLogo(19);
    Advance(0.2);
    TapLogo(19);
    EXPECT_FALSE(app.windows.debug.IsOn());
    TapLogo(1);
    EXPECT_TRUE(app.windows.debug.IsOn());
    TapLogo(20);
    EXPECT_FALSE(app.windows.debug.IsOn());
}

TEST_F(HomeTest, ContactsAskFirstAndFallBackToASlash) {
    Start();
    UI::ConfirmationDialog& question = *app.dialogs.confirmation;
    panel.OnBtnCallTelephoneClicked();
    question.BtnNo.tap();
    panel.OnBtnSendEmailClicked();
    question.BtnYes.tap();
    EXPECT_FALSE(question.IsOn());
    panel.OnBtnCallTelephoneClicked();
    question.BtnYes.tap();
    panel.OnBtnAboutUsClicked();
    // The declined call leaves no entry, and the About page opens without a question, so four
    // requests give three addresses in this order.
    EXPECT_THAT(phone.openedUrls, ElementsAre("mailto:support@example.com?subject=Feedback&body=",
                                              "tel:+1-202-555-0142", "https://www.example.com/"));

    Settings::modelConfig.erase("contact-telephone");
    panel.OnBtnCallTelephoneClicked();
    EXPECT_EQ(question.TextMessage.Text(), "Call us at /?");
}

TEST_F(HomeTest, EveryLanguageHasBothDocumentsWhichAreReadOnlyWhenOpened) {
    Start();
    EXPECT_EQ(panel.help.PDFViewerTutorial.PageCount(), 0);
    for (const auto language : Common::EnumValues<NominalLocaleType>()) {
        app.localeManager.SetNominalLocale(language);
        panel.OpenTutorialPage();
        panel.OnBtnPrivacyPageClicked();
        // Both viewers must follow the language: the Chinese ones get the files ending in -zh.pdf,
        // the others must not.
        for (const Engine::DocumentWidget* viewer : {&panel.help.PDFViewerTutorial, &panel.help.PDFViewerPrivacy}) {
            EXPECT_GT(viewer->PageCount(), 0) << viewer->Path().toStdString();
            EXPECT_EQ(viewer->Path().endsWith("-zh.pdf"), Common::EnumName(language).startsWith("Chinese"));
        }
    }
}

TEST_F(HomeTest, ExportSharesOneLastingCopyAndWhatIsNotShippedIsNotOffered) {
    phone.platform = Engine::PlatformKind::Android;
    Start();
    panel.OnBtnExportTutorial();
    EXPECT_EQ(QFileInfo(DataPath("tutorial-en.pdf")).size(), QFileInfo(panel.help.PDFViewerTutorial.Path()).size());

    // The shipped files are now out of reach. The second export can still share the copy made by
    // the first, but no Chinese copy was made in time, so the third shares nothing and the count
    // stays at two.
    Settings::assetsDirPath = DataPath("nowhere");
    panel.OnBtnExportTutorial();
    app.localeManager.SetNominalLocale(NominalLocaleType::ChineseSimplified);
    panel.OnBtnExportTutorial();
    ASSERT_EQ(phone.shared.size(), 2);
    EXPECT_EQ(phone.shared.back().filePath, DataPath("tutorial-en.pdf"));
    EXPECT_FALSE(QFile::exists(DataPath("tutorial-zh.pdf")));

    panel.help.InitStreamingAssetFiles();
    EXPECT_TRUE(panel.help.BtnTutorial.IsVisible() && !panel.help.BtnTutorial.IsInteractable());
    EXPECT_FALSE(panel.help.BtnPrivacyPolicy.IsVisible() || panel.help.ImageSubLogo.IsVisible());
}

} // namespace
