/*
 * Checks the RTK side of the app as a phone user meets it: picking a mount point, following the
 * watchdog's warnings into the system settings, and using the debug panels for RTK and USB. The
 * app is scripted, so the tests set link, status and the phone's state themselves, and then wait
 * for the dialog that should follow.
 */
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"
#include "tests/support/window/Journey.h"

namespace Quorvel {
namespace {

using namespace Testing;

// The watchdog test expects the names of Android settings screens, so the platform is set before a
// test body starts.
struct AndroidApp : ScriptedApp {
    AndroidApp() { phone.platform = Engine::PlatformKind::Android; }
};

using RtkJourney = Journey<AndroidApp>;

TEST_F(RtkJourney, AMountPointIsPickedFromALongList) {
    Engine::InputWidget input;
    UI::MountPointManager& picker = *app.rtk.mountPointManager;
    // The picker writes the chosen name into the input it is pointed at, here a local one that has
    // to live as long as the picker is used.
    picker.InputFieldNtripMountPoint = &input;
    // 2002 entries in all: one with tags, one of 17 times 8, or 136, characters, and BASE0 to
    // BASE1999.
    QStringList names{"<b>AUTO</b>", QString("A_VERY_LONG_NAME_").repeated(8)};
    for (int number = 0; number < 2000; ++number)
        names.append("BASE" + QString::number(number));
    picker.UpdateList(names);
    picker.MountPointListDialog.TurnOn();
    See(WithText("BASE0"));
    Screenshot("rtk-mount-points");

    // Replaces the list while its dialog is open, so the tap also shows that the rows follow the
    // new names.
    picker.UpdateList({"A", "B"});
    Tap(WithText("B"));
    SeeNo(picker.MountPointListDialog);
    EXPECT_EQ(input.Text(), "B");
}

TEST_F(RtkJourney, TheWatchdogLeadsToThePhonesSettings) {
    SetLinked(true);
    Advance(1.1);
    SetLinked(false);
    See(app.watchdog.warning->BtnYes);
    Screenshot("watchdog-link-lost");
    Tap(app.watchdog.warning->BtnYes);

    auto status = StatusBuilder().Info();
    // The status must say that corrections come from outside before mobile data is turned off; the
    // two together bring up the second warning.
    status.rtk.rtkData.rtcmSource = static_cast<int>(Types::RtkRtcmSourceType::External);
    SetStatus(status);
    phone.plugin.cellularEnabled = false;
    See(app.watchdog.warning->BtnYes);
    Screenshot("watchdog-mobile-data");
    Tap(app.watchdog.warning->BtnYes);

    phone.plugin.vpnEnabled = true;
    See(app.watchdog.vpnWarning->BtnYes);
    Screenshot("watchdog-vpn");
    Tap(app.watchdog.vpnWarning->BtnYes);
    // One settings screen for each confirmed warning, in the order in which they were raised.
    EXPECT_THAT(phone.openedSettings, testing::ElementsAre(HasText("WIFI"), HasText("DATA_USAGE"), HasText("VPN")));
}

TEST_F(RtkJourney, TheTestPanelsTakeTaps) {
    auto& panels = app.testPanels;
    app.windows.debug.TurnOn();

    Tap(panels.rtcmOverride->RadioRtcmSourceIllegal);
    EXPECT_EQ(panels.rtcmOverride->rtcmSourceDebug, Types::RtkRtcmSourceType::Forbidden);
    Tap(panels.usb->_tgl_usbTest);
    Tap(panels.usb->_btn_getGateway);
    // The gateway's answer comes some time after the tap, so the text is polled for it.
    ASSERT_TRUE(WaitUntil([&] { return panels.usb->_text_msg.Text().contains("127.0.42.129"); }));
    Screenshot("debug-test-panels");
}

} // namespace
} // namespace Quorvel
