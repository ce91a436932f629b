#include "Scripts/Settings.h"
#include "tests/support/LiveApp.h"
#include "tests/support/StatusBuilder.h"
#include "tests/support/TestSettings.h"
#include "tests/support/window/Journey.h"

#include <gmock/gmock.h>

namespace {

using namespace Quorvel;
using namespace Testing;
using testing::ElementsAre;

struct HomeJourney : Journey<> {
    Screens::Home& home = app.home;
    UI::ConnectionDisplay& connection = home.panel->connection;
};

TEST_F(HomeJourney, LeadsToTheScannerAndThenIntoScanning) {
    See(Translated("请先连接扫描仪"));
    EXPECT_FALSE(CanTap(connection.BtnRecord));
    Screenshot("home-alone");

    Tap(connection.BtnConnectMethod);
    Tap(home.chooser->_btn_usb->button);
    Screenshot("home-chooser");
    Tap(home.chooser->_btn_exit);
    See(Translated("通过usb连接设备"));
    Screenshot("home-usb");
    Settings::DeviceConnectionMethodChange("wifi");

    SetLinked(true);
    ReportStatus(StatusBuilder().Text());
    See(WithText("Quorvel Tessik"));
    Screenshot("home-linked");
    Tap(connection.BtnRecord);
    EXPECT_TRUE(app.windows.recordReplay.IsOn() && app.windows.record.IsOn());
    SeeNo(connection.BtnRecord);
}

TEST_F(HomeJourney, OpensTheAlbumWithoutAScanner) {
    Tap(home.BtnAlbum);
    EXPECT_TRUE(app.windows.album.IsOn());
    SeeNo(home.BtnAlbum);
}

} // namespace
