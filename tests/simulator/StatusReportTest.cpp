/*
 * Starts simulated scanners, steers them through direct calls and HTTP posts, and checks what they
 * then report through a Bridge. The expected values are keyed by JSON pointer, because the place
 * of a value in the status differs between software versions. State changes arrive with a delay,
 * so the tests poll with Eventually or StatusBecomes instead of reading once. The timing options
 * shape each run: an empty or short step hurries a phase along, while Held keeps it open until
 * FinishPhase is called.
 */
#include "tests/support/SimulatorProbes.h"

#include <gtest/gtest.h>

namespace Simulator::Probes {
namespace {

/// Null where the status has no such member.
void ExpectMembers(const Json& status, const Json& expected) {
    for (const auto& [path, value] : expected.items()) {
        // The keys of the expected object are themselves pointer texts such as
        // "/module/status/IMU", so the object stays flat however deep the paths reach.
        const Json::json_pointer pointer(path);
        // contains() has to be asked first, since at() throws for a missing path. An expected null
        // therefore passes both for an absent member and for one that holds null.
        EXPECT_EQ(status.contains(pointer) ? status.at(pointer) : Json(), value) << path;
    }
}

TEST(SimulatedStatus, HasTheLayoutOfItsSoftware) {
    // A null row proves that a member is not at a place where another version has it. The record
    // code 2, for example, is under "/operation/record" in v4.0.0, but in v4.2 it is under
    // "/controller" and "/operation" must be gone.
    const std::pair<const char*, const char*> layouts[] = {
        {"v3.9", R"({"/version/device/model": "Pelkane", "/operation/record/status/code": 2,
                     "/operation/record/photo_taking/status/code": 1, "/profile/disk/permission": "rw",
                     "/profile/RTK/status/quality/code": 1, "/profile/RTK/rtcm/source": 1,
                     "/profile/RTK/rtcm/received": false, "/profile/battery/status/usage_percent": 60, "/module": null})"},
        {"v4.0.0", R"({"/version/this": "v4.0", "/version/web_api": null, "/operation/record/status/code": 2,
                       "/module/status/battery/data/avail_percent": 40, "/module/status/RTK/data/quality/code": 1,
                       "/module/status/LiDAR/data/model": null, "/module/status/IMU": null, "/profile/RTK": null})"},
        {"v4.2", R"({"/version/web_api": "v2.0", "/version/system": "v2.6.1", "/version/kernel": null,
                     "/device/model": "Pelkane", "/controller/status/code": 2, "/hardware/disk/external/permission": "rw",
                     "/module/status/recorder/codes": [198145], "/operation": null})"},
        {"v4.3", R"({"/version/web_api": "v2.3", "/version/filesystem": "v2.6.1", "/version/firmware": "v1.4.0",
                     "/version/system": null, "/module/status/mapping/data/user_hint/status/code": 1})"},
    };
    for (const auto& [software, expected] : layouts) {
        SCOPED_TRACE(software);
        Scanner scanner({.model = "Pelkane", .softwareVersion = software});
        // One charge is reported in two ways: v3.9 gives the used share, 100 - 40 = 60, and v4.0.0
        // the available share, 40.
        scanner.SetBattery(40);
        scanner.SetTakingPhoto(true);
        ExpectMembers(Bridge(scanner).Status(), Json::parse(expected));
    }
}

TEST(SimulatedStatus, ShowsEachFaultOnlyWhileItIsOn) {
    // Each row holds the fault, the path it shows at, and the value found there while the fault is
    // on. Rows whose path ends in "/0" hold health codes, which are also looked up in the
    // scanner's own table below.
    const std::tuple<Fault, const char*, Json> faults[] = {
        {Fault::LidarFailing, "/module/status/LiDAR/codes/0", 262147},
        {Fault::ImuFailing, "/module/status/IMU/codes/0", 262403},
        {Fault::CameraFailing, "/module/status/camera/codes/0", 262659},
        {Fault::RtkFailing, "/module/status/RTK/codes/0", 262915},
        {Fault::BatteryFailing, "/module/status/battery/codes/0", 263171},
        {Fault::RecorderFailing, "/module/status/recorder/codes/0", 263683},
        {Fault::MappingFailing, "/module/status/mapping/codes/0", 263939},
        {Fault::RecorderWarning, "/module/status/recorder", Json::object()},
        {Fault::HintTilted, "/module/status/mapping/data/user_hint/status/code", 3},
        {Fault::HintTurning, "/module/status/mapping/data/user_hint/status/code", 5},
        {Fault::CardUnformatted, "/hardware/disk/use_internal", true},
    };
    Scanner scanner({.initTime = {}});
    Bridge bridge(scanner);
    ASSERT_TRUE(scanner.StartScan("faults"));
    const QByteArray table = Get(scanner.ApiPort(), "/hms.yaml").body;

    for (const auto& [fault, path, value] : faults) {
        const Json::json_pointer pointer(path);
        scanner.SetFault(fault);
        EXPECT_EQ(bridge.Status().at(pointer), value) << path;
        scanner.SetFault(fault, false);
        // The path must still exist once the fault is off, as at() would throw otherwise. A code
        // has to give way to another value at index 0, not to an empty list.
        EXPECT_NE(bridge.Status().at(pointer), value) << path;
        if (pointer.back() == "0") {
            // The table writes its codes as eight upper-case hex digits, so 262147 is looked up as
            // "0x00040003:". The colon ties the match to a key and not to a mention in some text.
            EXPECT_TRUE(table.contains(QString::asprintf("0x%08X:", value.get<int>()).toLatin1())) << path;
        }
    }
}

TEST(SimulatedStatus, AFillingDiskForcesTheSaveAndFormattingMendsIt) {
    using namespace std::chrono_literals;
    // The held save keeps the scanner in ForceSave until the poll has seen it, and the short drain
    // step fills the disk within the time of a test.
    Scanner scanner({.initTime = {}, .saveTime = Held, .drainStep = 1ms});
    scanner.SetFault(Fault::DiskFilling);
    ASSERT_TRUE(scanner.StartScan("full"));
    ASSERT_TRUE(Eventually([&] { return scanner.State() == RecordState::ForceSave; }));
    // Ends the held save. The disk is still full, so the scanner goes on to Error, where it
    // refuses a new scan.
    scanner.FinishPhase();
    ASSERT_TRUE(Eventually([&] { return scanner.State() == RecordState::Error; }));
    EXPECT_FALSE(scanner.StartScan("more"));

    // Formatting must be accepted in the Error state, as it is the way out of it here. It also
    // removes the project of the scan that filled the disk.
    EXPECT_EQ(Post(scanner.ApiPort(), "/api/v2/production/format_sd_card?label=Card").Code(), 0);
    EXPECT_TRUE(Eventually([&] { return scanner.State() == RecordState::Ready; }));
    EXPECT_TRUE(scanner.Projects().isEmpty());
}

TEST(SimulatedStatus, AResumedScanRegistersOrFails) {
    constexpr auto Code = "/module/status/mapping/data/scan_resumer/status/code";
    // Holding the initialization keeps the resumer at code 1 until FinishPhase, so that the first
    // code cannot slip by between two polls.
    Scanner scanner({.initTime = Held, .resumeStep = Milliseconds(10)});
    Bridge bridge(scanner);
    const QByteArray body = R"({"project_name":"next","scan_resumer":{"enable":true,"based_project_name":"base"}})";
    // Refused because no project "base" exists yet. The same body is accepted once it has been
    // added.
    EXPECT_NE(Post(scanner.ApiPort(), "/api/v2/record/start", body).Code(), 0);

    scanner.AddProject("base", 100);
    ASSERT_EQ(Post(scanner.ApiPort(), "/api/v2/record/start", body).Code(), 0);
    EXPECT_TRUE(bridge.StatusBecomes(Code, 1));
    scanner.FinishPhase();
    EXPECT_TRUE(bridge.StatusBecomes(Code, 4));
    // The fault is set after the scan has registered, so the code has to move from 4 to 5 within
    // the same scan.
    scanner.SetFault(Fault::ResumeFailing);
    EXPECT_TRUE(bridge.StatusBecomes(Code, 5));
}

TEST(SimulatedStatus, CorrectionsFixThePosition) {
    Scanner scanner({.fixStep = Milliseconds(10)});
    Bridge bridge(scanner, {"/system_info", "/rtk/nmea"});
    constexpr auto Quality = "/module/status/RTK/data/quality/code";
    EXPECT_TRUE(bridge.StatusBecomes(Quality, 1));

    EXPECT_TRUE(Eventually([&] {
        // The value of "data" is JSON text inside JSON, hence the escaped quotes. This first
        // message is malformed and must neither add bytes nor keep the next one from working. Both
        // are sent again on every poll until the quality reaches 4.
        bridge.Send(R"({"op":"publish","topic":"/rtk/RTCM","msg":{"data":"{\"RTCM\":\"not Base64\"}"}})");
        bridge.Send(R"({"op":"publish","topic":"/rtk/RTCM","msg":{"data":"{\"RTCM\":\"0wAT\"}"}})");
        return bridge.Status().at(Json::json_pointer(Quality)) == 4;
    }));
    // Only the start is compared, because repeated polls may have sent the bytes more than once.
    // Anything taken from the malformed message would stand before them and fail the check.
    EXPECT_TRUE(scanner.Rtcm().startsWith(QByteArray::fromHex("D30013")));
    EXPECT_TRUE(Eventually([&] {
        const auto& sentences = bridge.messages["/rtk/nmea"];
        // Searches from the newest sentence backwards, since older ones may date from before the
        // fix. NMEA writes degrees and minutes together, so 4722.614 is 47 degrees and 22.614
        // minutes, and the 4 after the longitude is the fix quality.
        const auto gga = std::ranges::find_if(sentences.rbegin(), sentences.rend(), [](const Json& sentence) {
            return TextMember(sentence, "data").startsWith("$GNGGA,");
        });
        return gga != sentences.rend() && TextMember(*gga, "data").contains(",4722.61400000,N,00832.50200000,E,4,");
    }));
}

} // namespace
} // namespace Simulator::Probes
