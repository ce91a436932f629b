/*
 * Tests how a scanner status becomes a state for each module and how the table of code texts is
 * fetched. Most tests hand statuses to the manager and answer its hms.yaml requests by hand,
 * moving the clock to provoke retries and timeouts. One runs the app against the simulated scanner
 * to cover the same fetch over a real connection. The tests together fix when a table is asked for
 * again: after a failed or empty reply by itself, after an oversized one at the next call, and
 * after a malformed one not at all.
 */
#include "Scripts/Settings.h"
#include "simulator/scanner/HealthCodes.h"
#include "tests/support/HealthApp.h"
#include "tests/support/LiveApp.h"

namespace Quorvel::UI {
namespace {

using namespace Testing;
using enum Types::HmsCheckType;

constexpr char Table[] = "codes: [{0x40003: {translate: {en: No start}}}]";

using HmsManagerTest = HealthApp;

TEST_F(HmsManagerTest, OnlyAModulesOwnFaultsMakeItAbnormal) {
    // State 0 is abnormal, 1 normal and -1 unknown. The code 0x40103 makes the IMU abnormal but
    // leaves the LiDAR at 1 when reported there. A missing card matters just when the scanner
    // records to it, and a card needs both read and write access.
    const struct {
        StatusBuilder status;
        Types::HmsCheckType module;
        int state;
    } cases[] = {
        {StatusBuilder().Codes("LiDAR", 0x1, 0x40003), LiDAR, 0},
        {StatusBuilder().Codes("LiDAR", 0x30002), LiDAR, 1},
        {StatusBuilder().Codes("LiDAR", 0x50003, 0x40103), LiDAR, 1},
        {StatusBuilder().Codes("IMU", 0x40103), IMU, 0},
        {StatusBuilder().Codes("camera", 0x40203), Camera, 0},
        {StatusBuilder().Codes("RTK", 0x40303), RTK, 0},
        {StatusBuilder().Codes("battery", 0x30403), Battery, 0},
        {StatusBuilder().Codes("battery", 0x40403), Battery, 0},
        {StatusBuilder().Codes("battery", 0x50403), Battery, 0},
        {StatusBuilder().Codes("battery"), Battery, -1},
        {StatusBuilder().Codes("recorder", 0x40603), Device, 1},
        {StatusBuilder().Set("/hardware/disk/external/exist", false), Disk, 1},
        {OnCard("rw"), Disk, 1},
        {OnCard("r"), Disk, 0},
        {OnCard("w"), Disk, 0},
        {OnCard("rw").Set("/hardware/disk/external/exist", false), Disk, 0},
    };
    for (const auto& [status, module, state] : cases) {
        SCOPED_TRACE(status.Text().toStdString());
        SetStatus(status.Info());
        // All modules are expected normal except the one under test, so a fault that spills over
        // to another module fails the case.
        std::map<Types::HmsCheckType, int> expected{{Device, 1}, {LiDAR, 1},   {IMU, 1}, {RTK, 1},
                                                    {Camera, 1}, {Battery, 1}, {Disk, 1}};
        expected[module] = state;
        EXPECT_EQ(manager.HmsItemStateIndexDict, expected);
        // An unknown module does not spoil the total: the battery at -1 still leaves it true.
        EXPECT_EQ(manager.HmsTotalStatus, state != 0);
    }

    SetStatus(std::nullopt);
    EXPECT_FALSE(manager.HmsTotalStatus);
    EXPECT_TRUE(log.Has("Check Hms Status Is Failed !!"));
}

TEST_F(HmsManagerTest, AStatusCountsOnceAnAddressIsReportedOrWhenItComesOverUsb) {
    const auto faulty = StatusBuilder().Codes("IMU", 0x40103).Info();
    manager.InitManger();
    // With no address reported, the faulty status is passed over and the total stays true; the
    // same status over USB counts at once.
    Settings::ServerConnectAction.Invoke(false);
    manager.OnSystemInfoUpdate(faulty);
    EXPECT_TRUE(manager.HmsTotalStatus);

    Settings::CurConnectionMethodType = Types::ConnectionMethodType::usb;
    manager.OnSystemInfoUpdate(faulty);
    EXPECT_FALSE(manager.HmsTotalStatus);
}

TEST_F(HmsManagerTest, TheTableIsAskedOfTheFirstAddressUntilItComes) {
    manager.GetHmsYamlCodes();
    const QString url = Http().Requests("hms.yaml").at(0).url;
    // The port changes while a request is open. Neither the second call nor the retries may move
    // to the new address, so all replies below go to the first one.
    Settings::apiServerPort += 1;
    manager.GetHmsYamlCodes();

    Http().Fail(url, Engine::HttpFailure::Status);
    // Nothing is pending 0.4 s after the failure, but a new request is by 0.6 s: the retry waits
    // in between.
    Advance(0.4);
    EXPECT_FALSE(Http().IsPending("hms.yaml"));
    Advance(0.2);
    Http().Reply(url, "");
    // Covers the wait after the empty reply, a third request that runs into its timeout and the
    // wait after that, so the table answers the fourth.
    Advance(11.2);
    Http().Reply(url, Table);
    manager.GetHmsYamlCodes();
    Advance(1);

    EXPECT_EQ(manager.HmsCodeDict.at(0x40003).Translate.en, "No start");
    // Three calls but four requests: one failed, one empty, one timed out and one answered. The
    // calls made during the fetch and after it add none.
    EXPECT_EQ(Http().Requests("hms.yaml").size(), 4U);
    EXPECT_EQ(log.Count("Yaml Request: " + url), 2);
    EXPECT_EQ(log.Count(url + ", msg："), 1);
    EXPECT_EQ(log.Count(url + "，Request Timeout !"), 1);
}

TEST_F(HmsManagerTest, AMalformedTableIsLoggedAndNotAskedForAgain) {
    manager.GetHmsYamlCodes();
    // The first entry is good and the second is not; the table is refused as a whole and stays
    // empty.
    Http().Reply("hms.yaml", "codes: [{0x1: {}}, 7]");
    manager.GetHmsYamlCodes();
    Advance(2);

    EXPECT_TRUE(manager.HmsCodeDict.empty());
    EXPECT_EQ(Http().Requests("hms.yaml").size(), 1U);
    EXPECT_TRUE(log.Has("Cannot read http://"));
}

TEST_F(HmsManagerTest, ATableOfSeveralMegabytesIsReadWhole) {
    const QByteArray table = Simulator::Health::Table(3000);
    // Makes sure that the generated table really exceeds 3 MiB, without which the test would prove
    // nothing about size.
    ASSERT_GT(table.size(), 3 << 20);
    manager.GetHmsYamlCodes();
    Http().Reply("hms.yaml", table);

    EXPECT_EQ(manager.HmsCodeDict.size(), 3000U);
    EXPECT_FALSE(log.Has("Cannot read"));
}

TEST_F(HmsManagerTest, ATableOverTheBoundIsRefusedForItsSizeAndAskedForAtTheNextOpening) {
    manager.GetHmsYamlCodes();
    // The table in front is valid and the 20 MiB behind it are a YAML comment, so size is the one
    // reason to refuse it.
    Http().Reply("hms.yaml", Table + QByteArray("\n#") + QByteArray(20 << 20, ' '));
    Advance(2);
    EXPECT_EQ(Http().Requests("hms.yaml").size(), 1U);
    EXPECT_TRUE(log.Has("its 20.0 MiB are more than the 16 MiB"));

    manager.GetHmsYamlCodes();
    // The second call finds the request of the first still open and adds none, which keeps the
    // total at two.
    manager.GetHmsYamlCodes();
    Http().Reply("hms.yaml", Table);
    EXPECT_EQ(Http().Requests("hms.yaml").size(), 2U);
    EXPECT_EQ(manager.HmsCodeDict.size(), 1U);
}

TEST(HmsManagerOnLoopback, AsksForAHugeTableOnceAnOpeningAndReadsNoMoreOfItThanItMayHave) {
    LiveApp live;
    live.scanner.SetFault(Simulator::Fault::HealthTableHuge);
    live.Start();
    ASSERT_TRUE(live.WaitForStatus());
    HmsManager& manager = *HmsManager::Instance();
    const auto refusals = [&] { return live.log.Count("hms.yaml: its 80.0 MiB are more than the 16 MiB"); };
    manager.OpenHmsPanel();
    ASSERT_TRUE(live.WaitUntil([&] { return refusals() > 0; }));
    // This wait is meant to run out: two seconds without a second request show that the refusal is
    // not retried.
    EXPECT_FALSE(live.WaitUntil([&] { return live.scanner.Requests("/hms.yaml").size() > 1; }, 2));
    EXPECT_EQ(refusals(), 1);

    // Closing and reopening makes a new opening, which may ask again; the fault is lifted in
    // between so that this time the table fits.
    manager.ExistHms();
    live.scanner.SetFault(Simulator::Fault::HealthTableHuge, false);
    manager.OpenHmsPanel();
    ASSERT_TRUE(live.WaitUntil([&] { return !manager.HmsCodeDict.empty(); }));
    EXPECT_EQ(live.scanner.Requests("/hms.yaml").size(), 2U);
    EXPECT_EQ(refusals(), 1);
}

TEST_F(HmsManagerTest, TheDiagnosticLogsEachCode) {
    manager.TestGetStatusCode();
    Http().Reply("hms.yaml", Table);
    EXPECT_TRUE(log.Has("Code: 0x00040003"));
    EXPECT_TRUE(log.Has("English: No start"));
}

TEST_F(HmsManagerTest, AModelWithoutHealthSendsTheOperatorHomeAndKeepsTheScreensShut) {
    ReportStatus(StatusBuilder().Text());
    manager.OpenHmsPanel();
    EXPECT_FALSE(app.windows.home.IsOn());

    // The status carries an IMU fault, yet the total stays true: for a model without health the
    // codes are not judged.
    ReportStatus(StatusBuilder().Model("Vostrel-Lite").Codes("IMU", 0x40103).Text());
    Frames();
    manager.OpenHmsPanel();
    EXPECT_TRUE(app.windows.home.IsOn());
    EXPECT_TRUE(manager.HmsTotalStatus);

    ReportStatus(StatusBuilder().Text());
    Frames();
    // A model with health coming back does not open the overview by itself; it takes another
    // opening.
    EXPECT_FALSE(overview.window.IsOn());
    manager.OpenHmsPanel();
    EXPECT_TRUE(overview.window.IsOn());
}

} // namespace
} // namespace Quorvel::UI
