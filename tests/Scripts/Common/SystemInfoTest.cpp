/*
 * Builds status messages as JSON text, parses them into SystemInfo and compares the fields read.
 * WithEveryLayout puts the older groups beside the later ones with different values, so a field's
 * value tells which group it came from. The remaining tests damage one message at a time, to
 * separate input that gives no result and one logged error from input that merely must not throw.
 */
#include "Scripts/Common/SystemInfo.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/StatusBuilder.h"

namespace {

using namespace Quorvel::Common;
using namespace Quorvel::Types;
using Engine::Json;
using testing::ElementsAre;
using Testing::StatusBuilder;

/// The healthy status, with the groups of the layouts before v4.1 beside the later ones.
StatusBuilder WithEveryLayout(const char* version) {
    StatusBuilder status;
    status.Set("/version/this", version).Set("/version/system", "v1.1").Set("/version/device/model", "Pelkane");
    // Code 4 differs from the 2 of the default status, so the record's status code shows which of
    // the two record groups was read.
    status.Set("/operation/record", Json::parse(R"({"status": {"code": 4}, "project_name": "old",
                                                    "photo_taking": {"status": {"code": 1}}})"));
    // The old battery group holds the share used, 30, where the later one holds the share left,
    // 86; a reader of the old group therefore has to report 70.
    return status.Set("/profile", Json::parse(R"({
        "disk": {"permission": "r", "external": {"exist": true, "total_size": 900, "used_size": 100}},
        "battery": {"status": {"usage_percent": 30}},
        "RTK": {"signal_strength": 12, "status": {"num_sats": 9, "quality": {"code": 5}},
                "rtcm": {"source": 1, "received": false}}})"));
}

TEST(SystemInfo, ReadsTheCurrentLayoutWithoutAComplaint) {
    // The capture has to exist before the message is parsed, as only then do its entries hold what
    // parsing logs.
    const Testing::LogCapture log;
    const SystemInfo info = StatusBuilder().Codes("RTK", RtkDriverHms::Normal, 262915).Project("hall").Info();
    EXPECT_TRUE(log.entries.empty());

    EXPECT_EQ(info.systemVersion, (Version{1, 4}));
    EXPECT_EQ(info.kernelVersion, (Version{5, 10, 160}));
    EXPECT_EQ(info.firmwareVersion, (Version{2, 3, 1}));
    EXPECT_EQ(std::tie(info.SN, info.powerupCnt, info.accWorkDist, info.accWorkTime),
              std::tuple("QT24A00117", 214, 48210, 190800));
    EXPECT_EQ(std::tie(info.record.statusCode, info.record.projectName), std::tuple(2, "hall"));
    EXPECT_EQ(info.disk.internalDisk.totalSize, 512 * StatusBuilder::GiB);
    EXPECT_TRUE(info.disk.useInternal && info.disk.externalDisk.hasWritePermission);
    EXPECT_EQ(std::tie(info.cpu.usage, info.cpu.temperature, info.memory.usage), std::tuple(37, 54, 42));
    EXPECT_EQ(std::tie(info.lidar.lidarData.temperature, info.lidar.lidarData.model), std::tuple("48.5", "QL-32"));
    EXPECT_THAT(info.rtk.statusCodes, ElementsAre(768, HmsCode(RtkDriverHms::Error)));
    const auto& rtk = info.rtk.rtkData;
    EXPECT_EQ(std::tie(rtk.qualityCode, rtk.lat, rtk.lon, rtk.rtcmReceived),
              std::tuple(4, "31.2304", "121.4737", true));
    EXPECT_EQ(std::tie(info.battery.batteryData.availPercent, info.battery.batteryData.current), std::tuple(86, -1450));
    EXPECT_EQ(info.mapping.mappingData.userHintMsg, "normal");
    EXPECT_TRUE(info.imu.Reports(IMUCodeHms::Working) && info.recorder.Reports(RecorderHms::Running));
}

// One message with all groups goes in under three versions, and the expected values change with
// nothing but that version.
TEST(SystemInfo, TheVersionInTheMessageChoosesTheLayout) {
    const SystemInfo v42 = WithEveryLayout("v4.2").Info();
    EXPECT_EQ(v42.systemVersion, (Version{1, 1}));
    // A system text of just "v1.1" gives a system version, but leaves the kernel version empty.
    EXPECT_FALSE(v42.kernelVersion);
    EXPECT_EQ(std::tie(v42.deviceModel, v42.record.statusCode), std::tuple("Quorvel-Tessik", 2));

    const SystemInfo v40 = WithEveryLayout("v4.0").Info();
    EXPECT_EQ(v40.webApiVersion, Version{1});
    // Without the web_api entry the version is derived from the software version: v4.0.1 counts as
    // 2.
    EXPECT_EQ(WithEveryLayout("v4.0.1").Remove("/version/web_api").Info().webApiVersion, Version{2});
    // The old record group has no duration, which is reported as -1 and not as 0.
    EXPECT_EQ(std::tie(v40.deviceModel, v40.record.statusCode, v40.record.duration), std::tuple("Pelkane", 4, -1));
    const auto& card = v40.disk.externalDisk;
    // The permission "r" grants reading alone.
    EXPECT_EQ(std::tie(card.totalSize, card.hasReadPermission, card.hasWritePermission), std::tuple(900U, true, false));
    // The battery and RTK values still come from the later groups at v4.0: 86 rather than 70, and
    // 4 rather than 5. Only v3.9 below reads the old ones.
    EXPECT_EQ(std::tie(v40.battery.batteryData.availPercent, v40.rtk.rtkData.qualityCode), std::tuple(86, 4));
    EXPECT_TRUE(v40.camera.Reports(CameraDriverHms::Running));
    // The photo_taking entry is present with code 1, yet v4.0 does not read it; v3.9 does.
    EXPECT_TRUE(!v40.record.isTakingPhoto && v40.lidar.lidarData.model.isEmpty() && v40.imu.statusCodes.empty());

    const SystemInfo v39 = WithEveryLayout("v3.9").Info();
    const auto& rtk = v39.rtk.rtkData;
    // A station status that the old group lacks becomes -1, and the satellite count arrives as a
    // number but is kept as text.
    EXPECT_EQ(std::tie(rtk.signalStrength, rtk.stationConnectionStatus, rtk.numSats, rtk.qualityCode, rtk.rtcmSource),
              std::tuple(12, -1, "9", 5, 1));
    EXPECT_EQ(v39.battery.batteryData.availPercent, 70);
    EXPECT_TRUE(v39.record.isTakingPhoto && v39.lidar.statusCodes.empty());
}

// Removing the codes and removing the whole recorder entry are different cases: the first means no
// status, the second leaves hasStatus set.
TEST(SystemInfo, TheRecorderHasNoStatusOnlyWhenItsCodesAreMissing) {
    EXPECT_FALSE(StatusBuilder().Remove("/module/status/recorder/codes").Info().recorder.hasStatus);
    EXPECT_TRUE(StatusBuilder().Remove("/module/status/recorder").Info().recorder.hasStatus);
}

TEST(SystemInfo, AnUnusableMessageGivesNoneAndOneError) {
    // Each entry fails for its own reason: a root that is no object, text cut short, very deep
    // nesting, a missing or unreadable version, a code that is negative or fractional, and members
    // that the v3.9 layout requires.
    const QString messages[] = {
        "[]",
        StatusBuilder().Text().chopped(1),
        QString(R"({"a":)").repeated(50'000),
        StatusBuilder().Remove("/version").Text(),
        StatusBuilder().Set("/version/this", "4").Text(),
        StatusBuilder().Set("/module/status/IMU/codes/0", -1).Text(),
        StatusBuilder().Set("/module/status/IMU/codes/0", 1.5).Text(),
        WithEveryLayout("v3.9").Remove("/profile/RTK/rtcm/received").Text(),
        WithEveryLayout("v3.9").Remove("/operation/record/photo_taking").Text(),
    };
    for (const QString& message : messages) {
        // A fresh capture for each message keeps the count below from including earlier errors.
        const Testing::LogCapture log;
        EXPECT_FALSE(SystemInfo::Parse(message));
        EXPECT_EQ(log.Count("[Quorvel Error]"), 1);
    }
}

// Covers each value and each group around it under an old and a new layout. The result may be
// empty or not; only an exception fails the test.
TEST(SystemInfo, NoMemberOfAWrongTypeMakesItThrow) {
    for (const char* version : {"v3.9", "v4.3"}) {
        const StatusBuilder sound = WithEveryLayout(version);
        // The flattened object is kept in a variable because items() only refers to it. Its keys
        // are JSON pointers to the values.
        const Json leaves = Json::parse(sound.Text().toStdString()).flatten();
        for (const auto& leaf : leaves.items()) {
            // Walks from the value up towards the root, so /profile/RTK/rtcm/source is followed by
            // /profile/RTK/rtcm, /profile/RTK and /profile. The empty path, the whole message, is
            // left out.
            for (Json::json_pointer path(leaf.key()); !path.empty(); path.pop_back()) {
                // Null, a text and a number far below any integer's range. Each goes into a new
                // copy of the sound message, so there is one wrong member at a time.
                for (const Json& wrong : {Json(), Json("x"), Json(-1e30)})
                    EXPECT_NO_THROW(SystemInfo::Parse(StatusBuilder(sound).Set(path.to_string(), wrong).Text()));
            }
        }
    }
}

} // namespace
