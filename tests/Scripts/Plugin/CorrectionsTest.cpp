#include "Scripts/Settings.h"
#include "engine/core/Files.h"
#include "tests/support/CasterAccount.h"
#include "tests/support/LiveApp.h"

namespace Quorvel {
namespace {

using Engine::PlatformKind;

/// The whole road between a caster and a scanner, with each of the two clients.
class Corrections : public testing::TestWithParam<PlatformKind>, public Testing::LiveApp {
protected:
    Corrections() { phone.platform = GetParam(); }

    void FetchMountPoints() {
        plugin.AutoGetMountPoint({.ip = "127.0.0.1", .port = caster.Port(), .mount_point = "/"});
        plugin.ShowMountPointManager();
    }

    Simulator::Caster caster{{.period = {}}};
    DroxPlugin& plugin = *app.link.droxPlugin;
    UI::MountPointManager& picker = *app.rtk.mountPointManager;
};

TEST_P(Corrections, FlowWhileTheScannerAsksForThem) {
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    Settings::userConfig->Save();
    ASSERT_TRUE(WaitUntil([&] { return !caster.Sentences().empty(); }));
    EXPECT_TRUE(caster.Sentences().front().contains("GGA,"));

    QByteArray stream;
    for (int block = 0; block < 20; ++block) {
        const QByteArray bytes = '\xD3' + QByteArray::number(block).repeated(block * 500);
        caster.Send(bytes);
        stream += bytes;
    }
    EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm() == stream; }));

    scanner.SetRtcmSource(Simulator::RtcmSource::Internal);
    plugin.StopDroxNtrip();
    EXPECT_TRUE(WaitUntil([&] { return caster.ClientCount() == 0; }));

    const QString traces = log.Lines().join('\n') + *Engine::ReadFile(DataPath("user_config.json"));
    EXPECT_FALSE(traces.contains("field-day") || traces.contains(QByteArray("demo:field-day").toBase64()));
}

TEST_P(Corrections, AWrongPasswordIsLogged) {
    StoreUserConfig(Testing::CasterAccount(caster.Port(), "guess"));
    Start();
    EXPECT_TRUE(WaitUntil([&] { return log.Has("401 Unauthorized"); }));
    EXPECT_FALSE(log.Has("guess"));
}

TEST_P(Corrections, TheOperatorPicksAMountPointFromTheCastersTable) {
    Engine::InputWidget input;
    picker.InputFieldNtripMountPoint = &input;
    Start();
    FetchMountPoints();
    ASSERT_TRUE(WaitUntil([&] { return picker.MountPointListDialog.IsOn(); }));
    ASSERT_EQ(picker.list.Count(), 3);
    picker.list.AcquireCell<UI::MountPointCell>(0).BtnApply.tap();
    EXPECT_EQ(input.Text(), "NEAREST");
    EXPECT_FALSE(picker.MountPointListDialog.IsOn());

    caster.SetFault(Simulator::Fault::Garbled);
    FetchMountPoints();
    ASSERT_TRUE(WaitUntil([&] { return plugin.toast->TextMessage.Text() == "Failed to fetch!"; }));
    EXPECT_FALSE(picker.MountPointListDialog.IsOn());
}

TEST_P(Corrections, ANetworkCasterStreamsOnceItHasThePosition) {
    caster.SetFault(Simulator::Fault::PositionFirst);
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    ASSERT_TRUE(WaitUntil([&] { return !caster.Sentences().empty(); }));
    caster.Send("\xD3 after");
    EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm() == "\xD3 after"; }));
    EXPECT_FALSE(log.Has("receive no '200 OK'"));
}

TEST_P(Corrections, ThePickerShowsATableThatTheCasterLeavesOpen) {
    caster.SetFault(Simulator::Fault::TableUnended);
    Start();
    FetchMountPoints();
    ASSERT_TRUE(WaitUntil([&] { return picker.MountPointListDialog.IsOn(); }));
    EXPECT_EQ(picker.list.Count(), 3);
    EXPECT_NE(plugin.toast->TextMessage.Text(), "Failed to fetch!");
}

/// The scanner's own receiver keeps quiet, so that the test's sentences are the only ones.
class PositionBursts : public testing::Test, public Testing::LiveApp {
protected:
    PositionBursts() : LiveApp({.nmeaPeriod = std::chrono::hours(1)}) {}

    Simulator::Caster caster{{.period = {}}};
};

TEST_F(PositionBursts, EveryPositionOfABurstReachesTheCaster) {
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    ASSERT_TRUE(WaitUntil([&] { return caster.ClientCount() == 1; }));
    const auto message = [](const QByteArray& sentence) { return R"({"data":")" + sentence + R"(\r\n"})"; };
    for (int burst = 1; burst <= 10; ++burst) {
        const QByteArray gga =
            "$GNGGA,0000" + QByteArray::number(burst) + ".00,4722.8,N,00832.4,E,1,12,0.9,408,M,47,M,,";
        scanner.Publish("/rtk/nmea", {message(gga), message("$GNRMC,1,A"), message("$GNGSA,A,3")});
        ASSERT_TRUE(WaitUntil([&] { return caster.Sentences().size() == static_cast<std::size_t>(burst); }))
            << "burst " << burst;
        EXPECT_EQ(caster.Sentences().back(), gga);
    }
}

INSTANTIATE_TEST_SUITE_P(, Corrections, testing::Values(PlatformKind::Linux, PlatformKind::Android),
                         [](const auto& info) { return ToString(info.param).toStdString(); });

} // namespace
} // namespace Quorvel
