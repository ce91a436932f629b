/*
 * Drives the watchdog on a simulated Android phone and reads its two dialogs, one for the network
 * and one for VPN. A test changes the phone or the scanner status, lets one pass go by through
 * Next, and checks the text that came up. Answering a dialog either opens a settings page or
 * leaves things as they are.
 */
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using Testing::HasText;

class NetworkWatchdog : public testing::Test, public Testing::ScriptedApp {
protected:
    NetworkWatchdog() {
        phone.platform = Engine::PlatformKind::Android;
        Start();
    }

    /// What `dialog` says after the next pass; nothing while it is closed.
    QString Next(const UI::ConfirmationDialog& dialog) {
        Advance(1.1);
        return dialog.IsOn() ? dialog.TextMessage.Text() : QString();
    }

    UI::ConfirmationDialog& warning = *app.watchdog.warning;
    UI::ConfirmationDialog& vpnWarning = *app.watchdog.vpnWarning;
};

TEST_F(NetworkWatchdog, AnnouncesEachLossOfTheLinkOnce) {
    // A link that was never up is no loss, so the first pass stays silent.
    EXPECT_EQ(Next(warning), "");
    SetLinked(true);
    EXPECT_EQ(Next(warning), "");
    SetLinked(false);
    EXPECT_THAT(Next(warning), HasText("Wi-Fi"));
    warning.BtnYes.tap();
    EXPECT_THAT(phone.openedSettings, ElementsAre(HasText("WIFI")));
    // The link is still down here, but this loss was already announced.
    EXPECT_EQ(Next(warning), "");

    SetLinked(true);
    Advance(1.1);
    SetLinked(false);
    EXPECT_THAT(Next(warning), HasText("Wi-Fi"));
    SetLinked(true);
    // The dialog closes by itself once the link returns, without a tap.
    EXPECT_EQ(Next(warning), "");
}

TEST_F(NetworkWatchdog, AsksForMobileDataOnlyWhenTheCorrectionsNeedIt) {
    phone.plugin.cellularEnabled = false;
    auto status = Testing::StatusBuilder().Info();
    status.rtk.rtkData.rtcmSource = static_cast<int>(Types::RtkRtcmSourceType::Internal);
    SetStatus(status);
    EXPECT_EQ(Next(warning), "");

    // Mobile data has been off since the start; it matters only now that the corrections come from
    // outside the scanner.
    app.link.droxPlugin->DebugRtcmSource(Types::RtkRtcmSourceType::External);
    EXPECT_THAT(Next(warning), HasText("mobile data"));
    warning.BtnNo.tap();
    EXPECT_EQ(Next(warning), "");
    EXPECT_TRUE(phone.openedSettings.isEmpty());
}

TEST_F(NetworkWatchdog, WarnsEachTimeAVpnComesOn) {
    for (int time = 0; time < 2; ++time) {
        phone.plugin.vpnEnabled = true;
        EXPECT_THAT(Next(vpnWarning), HasText("VPN"));
        vpnWarning.BtnYes.tap();
        // The VPN is still on, so silence here shows that the warning follows the change;
        // switching it off arms the next one.
        EXPECT_EQ(Next(vpnWarning), "");
        phone.plugin.vpnEnabled = false;
        EXPECT_EQ(Next(vpnWarning), "");
    }
    EXPECT_THAT(phone.openedSettings, ElementsAre(HasText("VPN"), HasText("VPN")));
}

} // namespace
} // namespace Quorvel
