/*
 * Exercises the simulated scanner's web API over real HTTP requests. Get, Post and the two helpers
 * below return a Response, whose status tells whether the path exists, whose Code tells whether
 * the scanner agreed, and whose failed flag tells of a broken transfer. Several tests also look at
 * the scanner object or its data folder, to prove that a refusal changed nothing. Projects live on
 * disk and firmware in the running scanner, so the order of requests matters within a test. Faults
 * stay on until they are cleared.
 */
#include "simulator/Firmware.h"
#include "tests/support/SimulatorProbes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Simulator::Probes {
namespace {

// Both names go into the query as they are, so callers have to percent-encode them.
Response Download(const Scanner& scanner, const QByteArray& project, const QByteArray& file) {
    return Post(scanner.ApiPort(), "/api/v2/project/file/download?project_name=" + project + "&filepath=" + file);
}

// Wraps the bytes as a multipart form with a single part. The disposition is the caller's, because
// the accepted form depends on the scanner's version.
Response Upload(const Scanner& scanner, const QByteArray& target, const QByteArray& disposition,
                const QByteArray& bytes) {
    return Post(scanner.ApiPort(), target,
                "--B\r\nContent-Disposition: form-data; " + disposition +
                    "\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--B--\r\n",
                "multipart/form-data; boundary=\"B\"");
}

TEST(SimulatedApi, HasOnlyThePathsOfItsVersion) {
    // Each path is listed with the versions that have it. An empty list means that none does, as
    // for a GET where only POST is served.
    const std::pair<QByteArray, QStringList> paths[] = {
        {"GET /api/v1/record/request_stop", {"v3.9", "v4.0"}},
        {"GET /api/v2/record/request_stop", {"v4.2"}},
        {"POST /api/v2/record/stop", {"v4.3"}},
        {"GET /api/v2/record/stop", {}},
        {"POST /api/v1/product/format_sd_card", {"v3.9"}},
        {"POST /api/v1/production/format_sd_card", {"v4.0"}},
        {"POST /api/v1/project/download_preview_cloud", {"v3.9", "v4.0"}},
        {"POST /api/v2/project/download_preview_cloud", {}},
        {"GET /api/v2/system_info.html", {"v4.2", "v4.3"}},
        {"GET /docs", {"v3.9", "v4.0", "v4.2", "v4.3"}},
    };
    for (const char* software : {"v3.9", "v4.0", "v4.2", "v4.3"}) {
        const Scanner scanner({.softwareVersion = software});
        for (const auto& [call, versions] : paths) {
            const QByteArray path = call.split(' ').last();
            const Response response =
                call.startsWith("GET") ? Get(scanner.ApiPort(), path) : Post(scanner.ApiPort(), path);
            // Compares in both directions: a listed version has to answer 200, and any other must
            // not.
            EXPECT_EQ(response.status == 200, versions.contains(software)) << software << ' ' << call.data();
        }
    }
}

TEST(SimulatedApi, AScanLeavesAProjectThatOutlastsTheScanner) {
    // Declared before both scanners, so the folder outlasts them and the second one finds what the
    // first one left.
    const QTemporaryDir folder;
    const ScannerOptions options{
        .dataFolder = folder.path(), .seededProjects = 1, .previewPoints = 500, .initTime = Held, .saveTime = {}};
    {
        Scanner scanner(options);
        const quint16 port = scanner.ApiPort();
        Bridge bridge(scanner, {"/cloud_registered"});
        // The seeded project already has this name, so the scan is refused with its own code.
        EXPECT_EQ(Post(port, "/api/v2/record/start", R"({"project_name":"Office_ground_floor"})").Code(), -3);
        ASSERT_EQ(Post(port, "/api/v2/record/start", R"({"project_name":"Yard 1"})").Code(), 0);
        // Refused because the held initialisation is still running. The same call works once
        // FinishPhase has ended it.
        EXPECT_NE(Get(port, "/api/v2/ctrl_point/insert?id=1&time_stay=10").Code(), 0);
        scanner.FinishPhase();
        // Inserting 7 and 2 and deleting 7 leaves the list [2], which the metadata later reports
        // as one point.
        for (const char* call : {"insert?id=7", "insert?id=2", "delete?id=7"})
            EXPECT_EQ(Get(port, QByteArray("/api/v2/ctrl_point/") + call).Code(), 0);
        EXPECT_EQ(Get(port, "/api/v2/ctrl_point/get_list").Data(), Json::array({2}));
        // The project being recorded can't be deleted, while the seeded one can.
        EXPECT_NE(Get(port, "/api/v2/project/delete?project_name=Yard%201").Code(), 0);
        EXPECT_EQ(Get(port, "/api/v2/project/delete?project_name=Office_ground_floor").Code(), 0);
        // Gives the project some points before it is stopped.
        ASSERT_TRUE(Eventually([&] { return scanner.PointsSent() > 1000; }));
        EXPECT_EQ(Post(port, "/api/v2/record/stop").Code(), 0);
        ASSERT_TRUE(Eventually([&] { return scanner.State() == RecordState::Ready; }));
    }

    const Scanner scanner(options);
    const Json list = Get(scanner.ApiPort(), "/api/v2/project/get_list").Data();
    // The options ask for one seeded project again, but the deleted one must not return to a
    // folder that is already in use.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["project_name"], "Yard 1");
    EXPECT_GT(list[0]["project_size"], 500 * 16);
    EXPECT_GT(list[0]["create_time"], 1'700'000'000);
    EXPECT_FALSE(QImage::fromData(Download(scanner, "Yard%201", "Preview.jpg").body, "JPEG").isNull());
    EXPECT_TRUE(Download(scanner, "Yard%201", "metadata.yaml").body.contains("  ctrl_point_num: 1\n"));
    const QByteArray cloud = Download(scanner, "Yard%201", "Preview.pcd").body;
    const QByteArray headerEnd = "POINTS 500\nDATA binary\n";
    // The points begin right after the header and take 500 times 16, that is 8000 bytes. What
    // follows is filled with zeros up to a multiple of 4096.
    const qsizetype end = cloud.indexOf(headerEnd) + headerEnd.size() + 500 * 16;
    EXPECT_EQ(cloud.size() % 4096, 0);
    EXPECT_EQ(cloud.sliced(end), QByteArray(cloud.size() - end, '\0'));
}

TEST(SimulatedApi, NoNameLeadsOutOfTheProjectFolder) {
    const QTemporaryDir folder;
    Scanner scanner({.dataFolder = folder.path()});
    const quint16 port = scanner.ApiPort();
    scanner.AddProject("plain", 1);
    // A name may contain dots, slashes and a literal %2F, and has to be listed exactly as given
    // without becoming a path.
    scanner.AddProject("../<b>50%2F", 2);

    // Each of these, once decoded, is empty, a dot entry or a path. None may work as a project to
    // delete, a new name or a scan.
    for (const QByteArray name : {"", ".", "..", "../projects", "plain/..", "%2Ftmp"}) {
        EXPECT_NE(Get(port, "/api/v2/project/delete?project_name=" + name).Code(), 0) << name.data();
        EXPECT_NE(Get(port, "/api/v2/project/rename?old_name=plain&new_name=" + name).Code(), 0) << name.data();
        // StartScan takes a plain name, so the decoding that a request would get is done here.
        EXPECT_FALSE(scanner.StartScan(QUrl::fromPercentEncoding(name))) << name.data();
    }
    EXPECT_NE(Download(scanner, "plain", "../plain/metadata.yaml").Code(), 0);
    // Nothing may have appeared beside the projects folder after all these attempts.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"projects"});
    EXPECT_EQ(scanner.Projects(), QStringList({"../<b>50%2F", "plain"}));

    // Decoded once, %252F gives the literal %2F of the old name. In the new name the plus is a
    // blank and %2B a plus, which makes "a b+".
    EXPECT_EQ(Get(port, "/api/v2/project/rename?old_name=..%2F%3Cb%3E50%252F&new_name=a+b%2B").Code(), 0);
    EXPECT_EQ(scanner.Projects(), QStringList({"a b+", "plain"}));
}

TEST(SimulatedApi, InstallsOnlyFirmwareThatArrivedWholeAndInItsForm) {
    const QByteArray standard = R"(name="firmware"; filename="new.bin")";
    const QByteArray bare = R"(name="file"; ")";
    const QByteArray package = MakeFirmware("v1.5.0");
    QByteArray damaged = package;
    // One inverted byte is enough to spoil the package while its length stays the same.
    damaged[1000] = static_cast<char>(~damaged[1000]);

    // The old API takes only the standard form and the new one only the bare form, so each round
    // swaps the two.
    for (const bool isOld : {true, false}) {
        Scanner scanner({.softwareVersion = isOld ? "v3.9" : "v4.3"});
        const QByteArray base = isOld ? "/api/v1/firmware/" : "/api/v2/firmware/";
        const QByteArray upload = base + (isOld ? "upload" : "upload?firmware=new.bin");
        EXPECT_NE(Upload(scanner, upload, isOld ? bare : standard, package).Code(), 0);
        EXPECT_NE(Upload(scanner, upload, isOld ? standard : bare, damaged).Code(), 0);
        scanner.SetFault(Fault::UploadDropped);
        EXPECT_TRUE(Upload(scanner, upload, isOld ? standard : bare, package).failed);
        scanner.SetFault(Fault::UploadDropped, false);
        // After a wrong form, a damaged package and a dropped upload there must be nothing to
        // install under this name.
        EXPECT_NE(Get(scanner.ApiPort(), base + "install?firmware=new.bin").Code(), 0);

        EXPECT_EQ(Upload(scanner, upload, isOld ? standard : bare, package).Code(), 0);
        // Uploading alone leaves the running version as it was; only the install changes it.
        EXPECT_EQ(Get(scanner.ApiPort(), base + "get_version").Data(), "v1.4.0");
        EXPECT_EQ(Get(scanner.ApiPort(), base + "install?firmware=new.bin").Code(), 0);
        EXPECT_EQ(Get(scanner.ApiPort(), base + "get_version").Data(), "v1.5.0");
    }
}

TEST(SimulatedApi, AnInstallMayBringAnotherApiWithItsPaths) {
    Scanner scanner({.softwareVersion = "v4.2", .apiVersion = "v2.2", .installedApiVersion = "v2.3"});
    const quint16 port = scanner.ApiPort();
    // The first round sees the API as delivered and ends by installing. The second sees the paths
    // that the install brought, and shows that installing again works and keeps them.
    for (const bool isInstalled : {false, true}) {
        EXPECT_EQ(Get(port, "/api/get_version").Data(), isInstalled ? "v2.3" : "v2.2");
        EXPECT_EQ(Get(port, "/api/v2/record/request_stop").status, isInstalled ? 404 : 200);
        EXPECT_EQ(Post(port, "/api/v2/record/stop").status, isInstalled ? 200 : 404);
        ASSERT_EQ(
            Upload(scanner, "/api/v2/firmware/upload?firmware=new.bin", R"(name="file"; ")", MakeFirmware("v1.5.0"))
                .Code(),
            0);
        ASSERT_EQ(Get(port, "/api/v2/firmware/install?firmware=new.bin").Code(), 0);
    }
    EXPECT_EQ(scanner.ApiVersion(), "v2.3");
}

TEST(SimulatedApi, LagsBehindItsBridgeAndItsInstallAsARealOneDoes) {
    using namespace std::chrono_literals;
    Scanner scanner({.webApiDelay = 1s, .firmwareCheckTime = 300ms, .oldFirmwareTime = 2s});
    const quint16 port = scanner.ApiPort();
    const auto isUp = [port] { return Get(port, "/api/v2/firmware/get_version").status == 200; };
    // The web API is still starting and answers 503, while the health file is already served.
    EXPECT_EQ(Get(port, "/api/get_version").status, 503);
    EXPECT_EQ(Get(port, "/hms.yaml").status, 200);
    ASSERT_TRUE(Eventually(isUp));

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(
        Upload(scanner, "/api/v2/firmware/upload?firmware=new.bin", R"(name="file"; ")", MakeFirmware("v1.5.0")).Code(),
        0);
    // The upload is answered only after the firmware check, so the reply takes at least the 300 ms
    // set for it.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(Get(port, "/api/v2/firmware/install?firmware=new.bin").Code(), 0);
    // Installing takes the API down again for its start delay.
    EXPECT_FALSE(isUp());
    ASSERT_TRUE(Eventually(isUp));
    // For a while the API still reports the old version although the scanner already has the new
    // one, so a client can't trust the first answer after an install.
    EXPECT_EQ(Get(port, "/api/v2/firmware/get_version").Data(), "v1.4.0");
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.5.0");
    EXPECT_TRUE(Eventually([port] { return Get(port, "/api/v2/firmware/get_version").Data() == "v1.5.0"; }));
}

TEST(SimulatedApi, ChecksTheBodiesOfSettings) {
    // Each path comes with a body to accept and one to refuse: a missing parameter, a port given
    // as a number, a division of 3 and broken JSON.
    const std::tuple<QByteArray, const char*, const char*> calls[] = {
        {"settings/set_camera_capture_mode", R"({"mode":1,"parameters":[2.0,15.0]})",
         R"({"mode":1,"parameters":[2.0]})"},
        {"settings/set_rtk_account", R"({"account_type":"ntrip","parameters":["h","2101","u","p","m"]})",
         R"({"account_type":"ntrip","parameters":["h",2101,"u","p","m"]})"},
        {"camera/set_capture_mode", R"({"image_quality":90,"resolution_division":4})",
         R"({"image_quality":90,"resolution_division":3})"},
        {"camera/set_save_mode", R"({"save_interval":7,"distance_moved":1.0,"angle_rotated":15.0,"blur_score":0.0})",
         "{"},
    };
    const Scanner scanner;
    for (const auto& [path, good, bad] : calls) {
        EXPECT_EQ(Post(scanner.ApiPort(), "/api/v2/" + path, good).Code(), 0) << good;
        EXPECT_NE(Post(scanner.ApiPort(), "/api/v2/" + path, bad).Code(), 0) << bad;
        // Index 0 is the good request, as it was sent first. The body has to be recorded
        // unchanged.
        EXPECT_EQ(scanner.Requests(path).at(0).body, good);
    }
}

TEST(SimulatedApi, SpoilsItsRepliesOnDemand) {
    Scanner scanner({.slowDelay = Milliseconds(20)});
    scanner.AddProject("a", 1);
    // Sets the fault for one download only, so that the faults don't add up.
    const auto downloadWith = [&](Fault fault) {
        scanner.SetFault(fault);
        const Response response = Download(scanner, "a", "Preview.pcd");
        scanner.SetFault(fault, false);
        return response;
    };
    const QByteArray whole = Download(scanner, "a", "Preview.pcd").body;
    EXPECT_EQ(downloadWith(Fault::Slow).body, whole);
    EXPECT_TRUE(downloadWith(Fault::DownloadCutShort).failed);
    EXPECT_TRUE(downloadWith(Fault::HangsUp).failed);
    EXPECT_NE(downloadWith(Fault::Refusing).Code(), 0);
    // The reply arrives, but its body can't be parsed as JSON.
    EXPECT_TRUE(ParseJson(downloadWith(Fault::Garbled).body).is_discarded());
    EXPECT_EQ(downloadWith(Fault::DownloadUnframed).body, whole);
    scanner.SetFault(Fault::RenameRefused);
    EXPECT_NE(Get(scanner.ApiPort(), "/api/v2/project/rename?old_name=a&new_name=b").Code(), 0);
    scanner.SetFault(Fault::RenameRefused, false);

    // A scripted answer takes the place of the real file.
    scanner.Answer("/file/download", HttpReply{.body = "scripted"});
    EXPECT_EQ(Download(scanner, "a", "Preview.pcd").body, "scripted");
}

TEST(SimulatedApi, AHeldReplyTellsOfTheTimeOfItsRequest) {
    Scanner scanner;
    scanner.SetFault(Fault::HttpStalled);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, scanner.ApiPort());
    socket.write("GET /api/v2/project/get_list HTTP/1.1\r\n\r\n");
    // The request has to be recorded before the project is added, or the empty list below would
    // prove nothing.
    ASSERT_TRUE(Eventually([&] { return !scanner.Requests("/get_list").empty(); }));
    scanner.AddProject("late", 1);
    // A wait of zero only looks, and shows that the reply is still held back.
    EXPECT_FALSE(socket.waitForReadyRead(0));

    scanner.SetFault(Fault::HttpStalled, false);
    ASSERT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    // The list is empty although "late" exists by now, so the reply was made when the request came
    // and not when it was released.
    EXPECT_TRUE(socket.readAll().endsWith(R"("data":[]})"));
}

TEST(SimulatedApi, SaysWhichPortIsTaken) {
    const Scanner first;
    // The second scanner asks for a port that the first one holds. Its constructor has to throw,
    // and the message has to name the service concerned.
    EXPECT_THAT([&] { Scanner({.bridgePort = first.BridgePort()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ROS bridge, is taken")));
}

} // namespace
} // namespace Simulator::Probes
