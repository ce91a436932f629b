/*
 * Walks the health panels twice, from the overview through a module's detail to its fault text.
 * The first journey runs against the simulated scanner and injects a LiDAR fault; the second hands
 * the app each status itself and covers what the app says when a status, a fault's text or a
 * module's data is missing. Both reach the fault through the window objects in `app.health`, and
 * closing the detail leads back to home.
 */
#include "Scripts/UI/HMS/HmsManager.h"
#include "tests/journeys/pages/HomePage.h"
#include "tests/support/LiveApp.h"
#include "tests/support/StatusBuilder.h"

namespace Quorvel {
namespace {

using namespace Testing;

/// With a fault table of several MiB, as a scanner with many modules has.
struct LargeTableApp : LiveApp {
    // The test below compares the size of HmsCodeDict with this number, so the two change
    // together.
    LargeTableApp() : LiveApp({.healthCodes = 3000}) {}
};

using HealthJourney = Journey<LargeTableApp>;

TEST_F(HealthJourney, FromHomeToAFailingModulesFaultTextAndBack) {
    const UI::HmsPanel& overview = *app.health.overview;
    const UI::HmsDetailPanel& detail = *app.health.detail;
    ASSERT_TRUE(WaitForStatus());
    HomePage(*this).OpenHealth();
    Screenshot("health-overview");

    scanner.SetFault(Simulator::Fault::LidarFailing);
    See(Translated("Hms异常").In(overview.window));
    Screenshot("health-overview-fault");

    Tap(Translated("Hms雷达").In(overview.window));
    Tap(Named("faultDetails"));
    See(WithText("Code: 0x00040003, The LiDAR did not start. Restart the scanner"));
    // Read once, without a wait, so it has to follow the fault text, whose appearance shows that
    // the table is in use.
    EXPECT_EQ(UI::HmsManager::Instance()->HmsCodeDict.size(), 3000U);
    See(Translated("Hms正常").In(detail.window));
    Screenshot("health-detail-fault");

    Tap(Translated("Hms设备").In(detail.window));
    See(Translated("内核版本"));
    SeeNo(Named("faultDetails"));
    Screenshot("health-detail-device");

    Tap(detail.btn_exist);
    SeeNo(detail.window);
    See(Translated("Hms异常").In(app.windows.home));
}

using HealthStatesJourney = Journey<>;

TEST_F(HealthStatesJourney, WhatIsNotKnownIsSaidInWords) {
    UI::HmsManager& manager = *UI::HmsManager::Instance();
    manager.OpenHmsPanel();
    See(Translated("未收到设备状态"));
    Screenshot("health-overview-no-status");
    Tap(app.health.overview->btn_exist);

    Advance(1);
    // The camera is listed without a code and the battery with one that has no text, which gives
    // the two messages looked for below.
    SetStatus(StatusBuilder().Codes("camera").Codes("battery", 0x30403).Info());
    manager.OpenHmsPanel();
    See(Translated("Hms异常").In(app.health.overview->window));
    Tap(Translated("Hms电池"));
    Tap(Named("faultDetails"));
    See(Translated("暂无此故障的说明"));
    See(Translated("Hms无数据").In(app.health.detail->window));
    Screenshot("health-detail-no-text");

    Tap(Translated("Hms相机"));
    See(Translated("此模块没有更多数据"));
    Screenshot("health-detail-no-data");

    Tap(Translated("Hms存储"));
    // The status is withdrawn while the detail is open, so the panel has to replace what it
    // already shows.
    SetStatus(std::nullopt);
    See(Translated("未收到设备状态"));
    SeeNo(app.health.detail->stateItem->textStatus);
    Screenshot("health-detail-no-status");
}

} // namespace
} // namespace Quorvel
