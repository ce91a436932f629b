/*
 * Checks when the caster client is started, stopped and left alone, and what passes through it,
 * without a real caster. The scripted phone records each plugin call, so the tests report a
 * correction source, move the app's time on and count the calls. Replies from the client are
 * imitated by handing JSON text to plugin.Process. A choice made by the user takes precedence over
 * the source that the device reports.
 */
#include "Scripts/Settings.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"

namespace Quorvel {
namespace {

using Source = Types::RtkRtcmSourceType;
using testing::ElementsAre;

/// On Android without mobile data, where the plugin's client fails an attempt a second and opens no socket.
class NtripSupervision : public testing::Test, public Testing::ScriptedApp {
protected:
    // Set before Start. Without mobile data the attempts go on failing, which leaves a spent
    // client for the supervisor to deal with.
    NtripSupervision() {
        phone.platform = Engine::PlatformKind::Android;
        phone.plugin.cellularEnabled = false;
    }

    void Report(Source source) {
        auto status = Testing::StatusBuilder().Info();
        status.rtk.rtkData.rtcmSource = static_cast<int>(source);
        SetStatus(status);
    }

    // The opening bracket keeps a longer method name that begins the same way from being counted.
    QStringList Calls(const QString& method) const { return phone.plugin.calls.filter("DroxNtrip." + method + '('); }

    DroxPlugin& plugin = *app.link.droxPlugin;
    Plugin::RtcmSourceOverride& choice = plugin.rtcmOverride;
};

TEST_F(NtripSupervision, RestartsASpentClientOnlyEveryThirtySeconds) {
    Start();
    // A device that uses its own source must not cause a start, however long it goes on.
    Report(Source::Internal);
    Advance(3);
    EXPECT_TRUE(Calls("start").isEmpty());

    Report(Source::External);
    Advance(2.1);
    QStringList setUp = phone.plugin.calls.filter("DroxNtrip.");
    // The state is asked for again and again, so the number of these calls depends on timing and
    // would spoil the comparison of the order.
    setUp.removeAll("DroxNtrip.isRun()");
    EXPECT_THAT(
        setUp.mid(2),
        ElementsAre(R"(DroxNtrip.setAccount({"account":"","password":"","ip":"","port":2101,"mount_point":""}))",
                    "DroxNtrip.setTransportType(CELLULAR)", "DroxNtrip.clearProcessCallbacks()",
                    "DroxNtrip.clearLogCallbacks()", "DroxNtrip.addKembraProcessCallback(DroxPlugin, Process)",
                    "DroxNtrip.addKembraLogCallback(DroxPlugin, Log)", "DroxNtrip.setMaxRetryCount(10)",
                    "DroxNtrip.start()"));
    // This makes 30.1 s since the source was reported, with still one start. The next step makes
    // 32.2 s, by which time thirty seconds have passed since that start and the second one is due.
    Advance(28);
    EXPECT_EQ(Calls("start").size(), 1);
    Advance(2.1);
    EXPECT_EQ(Calls("start").size(), 2);
}

TEST_F(NtripSupervision, StopsTheClientWhenTheDeviceNoLongerNeedsIt) {
    Start();
    Report(Source::Internal);
    // Asked for by hand while the device reports its internal source, so a client runs that is not
    // needed. One start and one stop must be all that is recorded.
    plugin.RestartDroxNtrip();
    Advance(2.1);
    EXPECT_EQ(Calls("start").size(), 1);
    EXPECT_EQ(Calls("stop").size(), 1);
}

TEST_F(NtripSupervision, TheStoredOverrideHoldsOverTheDevice) {
    StoreUserConfig({{"rtcmSourceDebug", 1}, {"rtcmDebug", true}});
    Start();
    EXPECT_TRUE(choice.RadioRtcmSourceExternal.IsOn());
    Report(Source::Internal);
    // The device reports its internal source, so this start can only come from the stored choice.
    Advance(2.1);
    EXPECT_EQ(Calls("start").size(), 1);

    choice.RadioRtcmSourceDefault.tap();
    EXPECT_FALSE(choice.RadioRtcmSourceExternal.IsOn());
    EXPECT_EQ(plugin.RtcmSource(), Source::Internal);
    // Reads the file again, so the next checks see what was stored and not just what is in memory.
    // Their fallback values differ from the expected ones, so a missing key fails too.
    Settings::userConfig->Reload();
    EXPECT_EQ(Settings::userConfig->GetParam("rtcmSourceDebug", 0), -2);
    EXPECT_FALSE(Settings::userConfig->GetParam("rtcmDebug", true));
}

TEST_F(NtripSupervision, ForwardsPositionsAndWrapsCorrections) {
    Start();
    app.testPanels.fakeRtcm.tap();
    Report(Source::External);
    Advance(2.1);
    // Only the first is forwarded: the second is another kind of sentence and the third is a
    // position with empty fields.
    for (const char* sentence : {"$GNGGA,1", "$GNRMC,2", "$GNGGA,,,"})
        Ros().rtkNmea.ReceiveMessage({sentence});
    Frames();
    EXPECT_THAT(Calls("sendGGA"), ElementsAre("DroxNtrip.sendGGA($GNGGA,1)"));

    // The first is no object and the second has a code that is no integer. Each must be logged and
    // otherwise ignored.
    for (const char* bad : {"[2]", R"({"code":"x"})"})
        plugin.Process(bad);
    EXPECT_EQ(log.Count("is no JSON object with an integer code"), 2);
    app.testPanels.fakeRtcm.tap();

    const auto published = Link().Published("/rtk/RTCM");
    ASSERT_EQ(published.size(), 1u) << "the block that came before the link is dropped";
    auto record = Engine::ParseJsonObject(published[0]["data"].get<QString>().toUtf8()).value();
    EXPECT_GT(record["recv_time"], 1.5e18);
    EXPECT_GE(record["send_time"], record["recv_time"]);
    // The two times come from the clock, so they are checked for size and order and then zeroed.
    // The rest of the record can then be compared as exact text.
    record["recv_time"] = record["send_time"] = 0;
    EXPECT_EQ(Engine::ToCompactText(record),
              R"({"version":"v1.1","uuid":")" + phone.DeviceIdentifier() +
                  R"(","recv_time":0,"send_time":0,"signal_strength":-1,"station_connection_status":2,)"
                  R"("GGA":"$GNGGA,1","RTCM":"this is a test data"})");
}

TEST_F(NtripSupervision, AnOpenPickerShowsTheFullerTableOfASlowCaster) {
    using Common::DroxNtrip::DroxResponse, Common::DroxNtrip::NtripDataFlag;
    // Hands over the whole table so far each time, as later calls repeat the earlier records.
    const auto table = [&](const QString& records) {
        plugin.Process(
            DroxResponse{NtripDataFlag::SourceTableUpdated, "SOURCETABLE 200 OK\r\n\r\n" + records, {}}.ToJsonText());
    };
    UI::MountPointManager& picker = *app.rtk.mountPointManager;
    Start();
    plugin.AutoGetMountPoint({.ip = "127.0.0.1", .mount_point = "/"});
    plugin.ShowMountPointManager();
    table("STR;B;x\r\n");
    Advance(0.2);
    ASSERT_TRUE(picker.MountPointListDialog.IsOn());
    EXPECT_EQ(picker.list.Count(), 1);
    // The fuller table replaces the first one. Adding it to the rows already shown would give
    // three instead of two.
    table("STR;B;x\r\nSTR;A;y\r\nENDSOURCETABLE");
    EXPECT_EQ(picker.list.Count(), 2);

    picker.MountPointListDialog.TurnOff();
    table("STR;B;x\r\nSTR;A;y\r\nSTR;C;z\r\n");
    EXPECT_FALSE(picker.MountPointListDialog.IsOn()) << "a table that comes late opens nothing";
}

TEST_F(NtripSupervision, ThePluginIsNotStartedWithAnUnsafeMountPoint) {
    Start();
    // A line break in the mount point would end the request line early, so the client must be
    // refused before it starts.
    plugin.AutoGetMountPoint({.ip = "127.0.0.1", .mount_point = "A\r\nB"});
    EXPECT_TRUE(Calls("start").isEmpty());
    EXPECT_TRUE(log.Has("the mount point holds a blank or a control character"));
}

} // namespace
} // namespace Quorvel
