/*
 * Plays the cloud, the scanner and the phone's storage against the app's update logic, and checks
 * which versions it offers, downloads and installs. Tests place packages and settings first, call
 * Start(), then answer the waiting requests by a part of their address and move simulated time
 * forward. Three versions decide what is offered: the cloud's, that of the package on the phone
 * and the one the scanner reports. An install that was sent is remembered with its time and serial
 * number, and later version reports settle it. Tests that loop over cases build an app of their
 * own for each case.
 */
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "engine/core/Files.h"
#include "engine/core/FrameTime.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"
#include "tests/support/TestSettings.h"

#include <QDateTime>
#include <QDir>

#include <gmock/gmock.h>

namespace {

using namespace Quorvel;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Types::StateRecordType;

constexpr auto AppQuery = "latest?type=4";
// The number is the firmware type of the model. It also names the folder Firmware/3 in which
// packages of that type are kept on the phone.
constexpr auto FirmwareQuery = "latest?type=3";
constexpr auto DeviceQuery = "/firmware/get_version";

// The app must take the version from the file name in the link, hence the filler in appVersion.
// Both parameters are JSON values so that a test can also send an array or an object where text
// belongs.
QByteArray Release(const Engine::Json& url, const Engine::Json& notes = "") {
    const Engine::Json data{{"appVersion", "unused"}, {"ossApkUrl", url}, {"versionDescription", notes}};
    return Engine::ToCompactText({{"code", 0}, {"data", data}}).toUtf8();
}

/// The app of a Quorvel-Tessik, whose first three queries are waiting once it has started.
struct UpdatingApp : ScriptedApp {
    // Stored in the constructor, so the model is known by the time a test calls Start(). The
    // references below are already bound when this body runs.
    UpdatingApp() { StoreUserConfig({{"device-model", "Quorvel-Tessik"}}); }

    UI::Updates& updates = app.home.panel->updates;
    UI::AppUpdate& appUpdate = updates.app;
    UI::FirmwareUpdate& firmware = updates.firmware;
    UI::ProgressDialog& progress = *app.dialogs.progress;

    // Creates the folder first, since a new app has none for the packages yet.
    void Place(const QString& path, const QByteArray& bytes = "package") const {
        QDir().mkpath(QFileInfo(DataPath(path)).path());
        Engine::WritePrivateFile(DataPath(path), bytes);
    }

    /// Waits for the next question to the device, and answers all that wait.
    void DeviceRuns(const QByteArray& version) {
        // Runs frames without a limit, so call it only when the app is due to ask. More than one
        // question may be waiting by then, and an unanswered one could later bring in a different
        // version, so all get the same answer.
        while (!Http().IsPending(DeviceQuery))
            Frames();
        while (Http().IsPending(DeviceQuery))
            Http().Reply(DeviceQuery, R"({"code":0,"data":")" + version + "\"}");
    }

    /// Has a scanner of that serial number, on v1.4, take the package f_v1.5.bin, and asks it to install that.
    void SendInstall(const char* serialNumber) {
        Place("Firmware/3/f_v1.5.bin");
        Start();
        SetStatus(StatusBuilder().Set("/device/SN", serialNumber).Info());
        DeviceRuns("v1.4");
        app.home.BtnYesFirmwareInstallDialog.tap();
        // This answer makes the app send the install request, which is still waiting when the
        // method returns. Callers may therefore take the current time as the time of sending.
        Http().Reply("/firmware/upload", R"({"code":0})");
    }
};

struct UpdatesTest : testing::Test, UpdatingApp {};

TEST(ReleaseNotes, BecomeANumberedList) {
    // Text without paragraphs or list items passes unchanged, and text between them is dropped. An
    // item that already starts with its own number keeps it, so "2.Fix" in second place is not
    // numbered twice, while "1.Fix" in second place becomes "2.1.Fix". A paragraph with a line
    // break inside is skipped without using up a number.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"plain <b>text</b>", "plain <b>text</b>"},
        {"<p>Faster start</p>dropped<p>2.Fix</p>", "1.Faster start\n2.Fix\n"},
        {"<ol><li>1.Fix</li><li>1.Fix</li></ol>", "1.Fix\n2.1.Fix\n"},
        {"<p>two\nlines</p><p>one</p>", "1.one\n"},
    };
    for (const auto& [html, list] : cases)
        EXPECT_EQ(UI::Releases::SimpleHtmlRichText2KembraRichText(html), list);
}

TEST(ReleaseNotes, OfMegabytesAreCutBeforeTheyAreLaidOut) {
    // Each of these characters takes two UTF-16 units. The leading "a" shifts the pairs to odd
    // positions, so a plain cut after 32768 units would fall inside one, and the way through UTF-8
    // and back would show it.
    const struct {
        QString notes, shownStart;
    } cases[] = {
        {QString("<p>Steadier mapping.</p>").repeated(200'000), "1.Steadier mapping.\n2.Steadier mapping.\n"},
        {"a" + QString("😀").repeated(2'500'000), "a😀😀"},
    };
    for (const auto& [notes, shownStart] : cases) {
        UpdatingApp home;
        home.Start();
        home.Http().Reply(FirmwareQuery, Release("http://host/f_v1.5.bin", notes));
        const QString shown = home.firmware.TextDescriptionFirmwareDownloadCheckDialog.Text();
        EXPECT_TRUE(shown.startsWith(shownStart));
        EXPECT_LE(shown.size(), 32 * 1024 + 1);
        EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown) << "no character is cut in two";
    }
}

TEST(CloudReplies, ThatAreOddOfferNothing) {
    // The first five are no proper answer (not JSON, an error code, or a field of the wrong kind),
    // so the app asks again. The others are complete replies whose link yields no usable package,
    // which asking again would not change. The version counts only in the last part of the path,
    // so v9.0 as a folder is not enough.
    const std::pair<QByteArray, bool> repliesAndRetry[] = {
        {"<html>", true},
        {R"({"code":500,"msg":"busy"})", true},
        {R"({"code":[],"data":{"appVersion":"9"}})", true},
        {R"({"code":0,"data":"v9.0"})", true},
        {R"({"code":0,"data":{"appVersion":null,"ossApkUrl":"http://host/a_v9.0.bin"}})", true},
        {Release({1, 2}, {{"a", 1}}), false},
        {Release("http://host/v9.0/unversioned.bin"), false},
        {Release("http://host/v9.0/.."), false},
        {Release("http://host/..%5C..%5Ca_v9.0.bin"), false},
        {Release("file:///etc/a_v9.0.bin"), false},
    };
    for (const auto& [reply, retried] : repliesAndRetry) {
        SCOPED_TRACE(reply.toStdString());
        UpdatingApp home;
        home.Start();
        home.Http().Reply(AppQuery, reply);
        home.Http().Reply(FirmwareQuery, reply);
        // Just over the five seconds after which a query is repeated; one that is waiting now must
        // be a second attempt.
        home.Advance(5.1);
        EXPECT_EQ(home.appUpdate.TextRemoteAppVersion.Text(), "Latest version: -");
        EXPECT_FALSE(home.updates.ImageRedDot.IsVisible());
        EXPECT_EQ(home.Http().IsPending(AppQuery), retried);
        EXPECT_EQ(home.Http().IsPending(FirmwareQuery), retried);
    }
}

TEST_F(UpdatesTest, OffersANewerAppOnceAndInTheLanguageOfTheMoment) {
    Start();
    // A second app query goes out while the first is unanswered, which leaves one reply for the
    // end of the test.
    Advance(5.1);
    // The last slash of this link lies in its query, so the file name has to be found in the path
    // alone.
    Http().Reply(AppQuery, Release("https://host/Quorvel_v91.4.2.apk?sign=a/b", "<p><size=99>快</p>"));
    ASSERT_TRUE(appUpdate.AppDownloadCheckDialog.IsOn());
    // The notes are in Chinese, so an English screen shows a general text instead. The switch of
    // language below brings them out, with the size tag kept as plain characters.
    EXPECT_EQ(appUpdate.TextDescriptionAppDownloadCheckDialog.Text(), "1. Fix some bugs\n2. Improve performance");

    app.localeManager.SetNominalLocale(NominalLocaleType::ChineseSimplified);
    EXPECT_EQ(appUpdate.TextRemoteAppVersion.Text(), "最新版本：v91.4.2");
    EXPECT_EQ(appUpdate.TextDescriptionAppDownloadCheckDialog.Text(), "1.<size=99>快\n");
    EXPECT_EQ(app.home.panel->connection.TextConntionReminder.Text(), "通过wifi连接设备");

    appUpdate.BtnYesAppDownloadCheckDialog.tap();
    EXPECT_THAT(phone.openedUrls, ElementsAre("https://host/Quorvel_v91.4.2.apk?sign=a/b"));
    Http().Reply(AppQuery, Release("https://host/Quorvel_v91.4.2.apk"));
    EXPECT_FALSE(appUpdate.AppDownloadCheckDialog.IsOn()) << "the late reply of an overlapping query";
}

TEST_F(UpdatesTest, AnIgnoredVersionKeepsItsButtonButIsNotPromptedFor) {
    StoreUserConfig({{"appVersionIgnored", "v91.0.0.0"}, {"firmwareVersionIgnored", "v1.4.2.0"}});
    Start();
    Http().Reply(AppQuery, Release("http://host/a_v91.0.apk"));
    EXPECT_FALSE(appUpdate.AppDownloadCheckDialog.IsOn());
    EXPECT_TRUE(updates.BtnAppUpdate.IsVisible() && updates.ImageRedDot.IsVisible());
    appUpdate.ToggleVersionIgnoreAppDownloadCheckDialog.tap();
    EXPECT_EQ(StoredUserConfig(*this)["appVersionIgnored"], "");

    Http().Reply(FirmwareQuery, Release("http://host/f_v1.4.3.bin"));
    EXPECT_TRUE(firmware.FirmwareDownloadCheckDialog.IsOn());
    firmware.ToggleVersionIgnoreFirmwareDownloadCheckDialog.tap();
    EXPECT_EQ(StoredUserConfig(*this)["firmwareVersionIgnored"], "v1.4.3.0");
}

TEST_F(UpdatesTest, TheProfileCanSwitchRemindersAndQueriesOff) {
    StoreUserConfig({{"device-model", "Pelkane"}});
    Start();
    // This model still shows the latest version, padded to three parts, but offers no download and
    // gives no reminder.
    Http().Reply(FirmwareQuery, Release("http://host/f_v1.5.bin"));
    EXPECT_EQ(firmware.TextRemoteFirmwareVersion.Text(), "Latest version: v1.5.0");
    EXPECT_FALSE(updates.UpgradeDialog.IsVisible() || updates.BtnFirmwareDownload.IsVisible() ||
                 updates.ImageRedDot.IsVisible());

    // A type of 0 stops the app queries: the one sent at the start stays the only one, and the
    // remote version falls back to the local one, so no update is due.
    Settings::modelConfig["andorid-app-type"] = 0;
    Advance(5.1);
    EXPECT_EQ(Http().Requests(AppQuery).size(), 1);
    EXPECT_EQ(app.home.panel->remoteAppInfo().version, app.home.panel->localAppInfo().version);
    EXPECT_FALSE(appUpdate.needUpdateApp);
}

TEST_F(UpdatesTest, PromptsWaitForTheHomeScreenTheEndOfAScanAndEachOther) {
    Start();
    SetStatus(StatusBuilder().State(StateRecord).Info());
    Http().Reply(AppQuery, Release("http://host/a_v91.0.apk"));
    Http().Reply(FirmwareQuery, Release("http://host/f_v1.5.bin"));
    const auto open = [this] {
        Frames(2);
        return std::pair(appUpdate.AppDownloadCheckDialog.IsOn(), firmware.FirmwareDownloadCheckDialog.IsOn());
    };
    // Both replies are in, but the scan holds the prompts back. Next the scan is over and the home
    // screen is off, which must hold them back as well. Once it is on again, the app's prompt
    // comes first and the firmware's follows when that is closed.
    EXPECT_EQ(open(), std::pair(false, false));
    app.windows.home.TurnOff();
    SetStatus(StatusBuilder().Info());
    EXPECT_EQ(open(), std::pair(false, false));
    app.windows.home.TurnOn();
    EXPECT_EQ(open(), std::pair(true, false));
    appUpdate.AppDownloadCheckDialog.TurnOff();
    EXPECT_EQ(open(), std::pair(false, true));
}

TEST(FirmwareOffers, FollowTheThreeVersions) {
    // A download needs a cloud version above both the phone's and the scanner's, an install a
    // phone version above the scanner's. Parts compare as numbers, so v1.10 beats v1.9, and a
    // fourth part counts, so v1.4.2 is older than v1.4.2.1. With the scanner's version unknown, a
    // package can still be downloaded but not installed.
    const struct {
        QByteArray cloud, phone, device;
        bool download, install;
    } cases[] = {
        {"v1.5", "", "v1.4", true, false},        {"v1.5", "", "v1.5", false, false},
        {"v1.5", "v1.5", "v1.4", false, true},    {"v1.5", "v1.6", "v1.6", false, false},
        {"v1.10", "v1.9", "v1.4", true, true},    {"v1.5", "v1.5", "unknown", false, false},
        {"v1.5", "", "unknown", true, false},     {"v1.3", "", "v1.4.2", false, false},
        {"v1.3", "v1.2", "v1.4.2", false, false}, {"v1.4.2", "v1.3", "v1.4.2.1", false, false},
    };
    for (const auto& versions : cases) {
        // The outcome must not depend on which reply comes first. In the second round the scanner
        // is answered twice, before and after the cloud.
        for (const bool deviceFirst : {false, true}) {
            SCOPED_TRACE((versions.cloud + ' ' + versions.phone + ' ' + versions.device).toStdString() +
                         (deviceFirst ? ", the scanner first" : ""));
            UpdatingApp home;
            if (!versions.phone.isEmpty())
                home.Place("Firmware/3/f_" + versions.phone + ".bin");
            home.Start();
            home.SetStatus(StatusBuilder().Info());
            if (deviceFirst)
                home.DeviceRuns(versions.device);
            home.Http().Reply(FirmwareQuery, Release(QString("http://host/f_" + versions.cloud + ".bin")));
            home.DeviceRuns(versions.device);
            home.Frames(2);
            EXPECT_EQ(home.updates.BtnFirmwareDownload.IsVisible(), versions.download);
            if (!versions.download)
                EXPECT_FALSE(home.firmware.FirmwareDownloadCheckDialog.IsOn());
            EXPECT_EQ(home.updates.BtnFirmwareInstall.IsVisible(), versions.install);
        }
    }
}

TEST(FirmwareDownload, TakesNoWebPageForThePackage) {
    // A null type stands for a reply without the header, which is accepted. The type is compared
    // without regard to case or to what follows the semicolon.
    const struct {
        const char* type;
        bool kept;
    } cases[] = {
        {"application/octet-stream", true},
        {nullptr, true},
        {"text/html", false},
        {"Text/HTML; charset=UTF-8", false},
    };
    for (const auto& [type, kept] : cases) {
        SCOPED_TRACE(type ? type : "no type");
        UpdatingApp home;
        home.StoreUserConfig({{"firmwareVersionIgnored", ""}});
        home.Start();
        home.Http().Reply(FirmwareQuery, Release("http://host/f_v1.5.bin"));
        home.app.home.BtnYesFirmwareDownloadDialog.tap();
        // The same bytes and status 200 go out in each case, so the header alone decides whether
        // the file is kept.
        const QByteArray page =
            "<html><head><meta http-equiv=\"refresh\" content=\"0;url=http://10.0.0.1/login\"></head></html>";
        home.Http().Reply("f_v1.5.bin", page, 200,
                          type ? Engine::HttpHeaders{{"content-type", type}} : Engine::HttpHeaders());
        EXPECT_EQ(home.progress.TextProgress.Text(), kept ? "Download complete" : "Download failed");
        EXPECT_EQ(QFile::exists(home.DataPath("Firmware/3/f_v1.5.bin")), kept);
        EXPECT_EQ(home.updates.BtnFirmwareDownload.IsVisible(), !kept);
    }
}

TEST_F(UpdatesTest, NothingIsInstalledOrPromptedForOnceAScanWasInTheWay) {
    Place("Firmware/3/f_v1.5.bin");
    Start();
    SetStatus(StatusBuilder().State(StateRecord).Info());
    DeviceRuns("v1.4");
    app.home.BtnYesFirmwareInstallDialog.tap();
    EXPECT_EQ(app.dialogs.toast->TextMessage.Text(), LocaleManager::tr("作业中，禁止此操作"));
    EXPECT_THAT(Http().Requests("/firmware/upload"), IsEmpty());

    // The refused attempt counts as the operator's answer: after the scan the button still offers
    // the package, but the dialog does not come up by itself.
    SetStatus(StatusBuilder().Info());
    DeviceRuns("v1.4");
    Frames(2);
    EXPECT_TRUE(updates.BtnFirmwareInstall.IsVisible());
    EXPECT_FALSE(firmware.FirmwareInstallDialog.IsOn());
}

TEST_F(UpdatesTest, InstallsTheNewestFileFromWhereItIsAndHoldsAt99UntilTheDeviceAnswers) {
    Place("Firmware/3/f_v1.9.bin");
    // "Newest" goes by the time of the file, not by its version. This v1.9 is dated to one second
    // after the epoch, so the v1.5 placed below wins. Qt sets a file time only on an open file,
    // and Append leaves the content as it is.
    QFile older(DataPath("Firmware/3/f_v1.9.bin"));
    ASSERT_TRUE(older.open(QIODevice::Append) &&
                older.setFileTime(QDateTime::fromSecsSinceEpoch(1), QFile::FileModificationTime));
    // The ampersand would end the parameter in a request address, so it must arrive there as %26.
    Place("shipped/Firmware/f&g_v1.5.bin", "shipped bytes");
    Start();
    Settings::assetsDirPath = DataPath("shipped");
    SetStatus(StatusBuilder().Info());
    Advance(5);
    DeviceRuns("v1.4");
    EXPECT_TRUE(firmware.FirmwareInstallDialog.IsOn());

    app.home.BtnYesFirmwareInstallDialog.tap();
    const Engine::HttpRequest upload = Http().Requests("/firmware/upload?firmware=f%26g_v1.5.bin").at(0);
    EXPECT_TRUE(upload.body.startsWith("------WebKitFormBoundary") && upload.body.contains("shipped bytes"));
    // Once everything is sent the scanner checks the package, and 75 seconds of silence must not
    // end the upload, though a minute without progress does while bytes are still to be sent.
    Http().Progress("/firmware/upload", 1);
    Advance(75);
    Http().Reply("/firmware/upload", R"({"code":0})");
    EXPECT_EQ(progress.TextProgress.Text(), "99%");
    EXPECT_FALSE(progress.BtnExit.IsInteractable());

    // The install request must not be repeated by itself, for the scanner may already be acting on
    // it.
    EXPECT_TRUE(Http().Requests("/firmware/install").at(0).sendOnce);
    Http().Reply("/firmware/install?firmware=f%26g_v1.5.bin", R"({"code":0})");
    EXPECT_EQ(progress.SliderProgress.Value(), 100);
    EXPECT_EQ(firmware.TextDeviceFirmwareVersion.Text(), "On the scanner: v1.4.0, may still be installing v1.5.0");
    EXPECT_FALSE(updates.BtnFirmwareInstall.IsVisible());

    progress.BtnExit.tap();
    // The old version is reported once more, which is normal during an install, so the package
    // must not be offered again yet.
    DeviceRuns("v1.4");
    Frames(2);
    EXPECT_FALSE(updates.BtnFirmwareInstall.IsVisible() || updates.ImageRedDot.IsVisible());
    EXPECT_FALSE(firmware.FirmwareInstallDialog.IsOn());
}

TEST(FirmwareInstall, IsSettledByTheVersionThatTheScannerReportsAfterItsRestart) {
    constexpr auto Same = "QT24A00117";
    // An old version proves nothing for 300 seconds after sending: 290 still waits, 301 settles it
    // as failed. The new version settles it at once, even if the reply was lost, and an old one
    // reported after that is offered the package again. The wait applies to one serial number, so
    // another scanner gets its offer right away, while the dialog still waits for the first.
    const struct {
        const char* name;
        bool answered;
        /// Seconds after the install was sent, a serial number, or none, and a version.
        std::vector<std::tuple<double, const char*, QByteArray>> reports;
        QString shown;
        bool offered;
    } cases[] = {
        {"took", true, {{20, Same, "v1.5"}}, "Updated", false},
        {"restarting", true, {{20, Same, "v1.4"}, {290, Same, "v1.4"}}, "Installing. Please wait", false},
        {"did not take", true, {{20, Same, "v1.4"}, {301, Same, "v1.4"}}, "The update did not take", true},
        {"back without a status", true, {{20, nullptr, "v1.4"}, {40, Same, "v1.4"}}, "Installing. Please wait", false},
        {"updated, then rolled back", true, {{20, Same, "v1.5"}, {40, Same, "v1.4"}}, "Updated", true},
        {"another scanner", true, {{20, "QT24A00342", "v1.4"}}, "Installing. Please wait", true},
        {"reply lost, then took", false, {{70, Same, "v1.5"}}, "Updated", false},
        {"reply lost, not yet known", false, {{70, Same, "v1.4"}}, "Not known yet. Please wait", false},
        {"reply lost, did not take", false, {{70, Same, "v1.4"}, {301, Same, "v1.4"}}, "The update did not take", true},
    };
    for (const auto& [name, answered, reports, shown, offered] : cases) {
        SCOPED_TRACE(name);
        UpdatingApp home;
        home.SendInstall(Same);
        const double sentAt = Engine::FrameTime::Now();
        if (answered)
            home.Http().Reply("/firmware/install", R"({"code":0})");
        else
            home.Advance(60.1);
        EXPECT_TRUE(home.progress.BtnExit.IsInteractable());

        for (const auto& [after, serialNumber, version] : reports) {
            // Times count from the sending, so what has passed already is taken off: after a lost
            // reply, 70 leaves about 9.9 seconds to wait.
            home.Advance(sentAt + after - Engine::FrameTime::Now());
            home.SetStatus(serialNumber ? std::optional(StatusBuilder().Set("/device/SN", serialNumber).Info())
                                        : std::nullopt);
            home.DeviceRuns(version);
        }
        home.Frames(2);
        EXPECT_EQ(home.progress.TextProgress.Text(), shown);
        EXPECT_EQ(home.updates.BtnFirmwareInstall.IsVisible(), offered);
        EXPECT_EQ(home.updates.ImageRedDot.IsVisible(), offered);
    }
}

TEST(FirmwareInstall, SentBeforeTheAppWasReopenedIsHeldWhileTheScannerMayBeInstalling) {
    constexpr auto Same = "QT24A00117";
    // The app is closed while the install's answer is awaited.
    const Engine::Json kept = [&] {
        // The record is read while this app still exists and before any reply, so it must have
        // been stored when the request was sent. Leaving the lambda closes the app.
        UpdatingApp before;
        before.SendInstall(Same);
        return StoredUserConfig(before)["firmwareInstallSent"];
    }();
    ASSERT_TRUE(kept.is_object());

    // The rows tell the offer from the record. Another scanner is offered the package although the
    // record stays, since it concerns the first one; the new version or the end of the wait
    // removes it.
    const struct {
        const char* name;
        double after; ///< Seconds from the start of the reopened app to the scanner's report.
        const char* serialNumber;
        QByteArray version;
        QString line;
        bool offered, kept;
        int daysAhead = 0; ///< The phone's clock was set back by so much since the install was sent.
    } cases[] = {
        {"installing", 10, Same, "v1.4", "On the scanner: v1.4.0, may still be installing v1.5.0", false, true},
        {"took", 10, Same, "v1.5", "On the scanner: v1.5.0", false, false},
        {"hold over", 301, Same, "v1.4", "On the scanner: v1.4.0", true, false},
        {"another scanner", 10, "QT24A00342", "v1.4", "On the scanner: v1.4.0", true, true},
        {"sent a day ahead of the clock", 301, Same, "v1.4", "On the scanner: v1.4.0", true, false, 1},
    };
    for (const auto& [name, after, serialNumber, version, line, offered, stillKept, daysAhead] : cases) {
        SCOPED_TRACE(name);
        UpdatingApp home;
        Engine::Json record = kept;
        // Moves the stored time forward by whole days. A record dated a day ahead must not prolong
        // the wait by that day: 301 seconds after the reopening it has to be over.
        record["time"] =
            QDateTime::fromString(QString::fromStdString(kept["time"].get<std::string>()), Qt::ISODateWithMs)
                .addDays(daysAhead)
                .toString(Qt::ISODateWithMs)
                .toStdString();
        home.StoreUserConfig({{"firmwareInstallSent", record}});
        home.Place("Firmware/3/f_v1.5.bin");
        home.Start();
        home.Advance(after);
        home.SetStatus(StatusBuilder().Set("/device/SN", serialNumber).Info());
        home.DeviceRuns(version);
        home.Frames(2);
        EXPECT_EQ(home.firmware.TextDeviceFirmwareVersion.Text(), line);
        EXPECT_EQ(home.updates.BtnFirmwareInstall.IsVisible(), offered);
        EXPECT_EQ(home.firmware.FirmwareInstallDialog.IsOn(), offered);
        EXPECT_EQ(StoredUserConfig(home)["firmwareInstallSent"].is_object(), stillKept);
    }
}

TEST(FirmwareInstall, FailsIntoADialogThatCanBeLeft) {
    // The order matters: the values from InstallRefused on are those in which the upload succeeds,
    // and a comparison below relies on it.
    enum Mishap {
        FileGone,
        UploadDropped,
        UploadRefused,
        UploadStalled,
        UploadUnanswered,
        InstallRefused,
        InstallUnanswered
    };
    for (const Mishap mishap :
         {FileGone, UploadDropped, UploadRefused, UploadStalled, UploadUnanswered, InstallRefused, InstallUnanswered}) {
        SCOPED_TRACE(mishap);
        UpdatingApp home;
        home.Place("Firmware/3/f_v1.5.bin");
        home.Start();
        // The cloud has the same version as the phone, so the download button stays hidden unless
        // the app gives its package up.
        home.Http().Reply(FirmwareQuery, Release("http://host/f_v1.5.bin"));
        // Removed only after the start, when the app has already found the file.
        if (mishap == FileGone)
            QFile::remove(home.DataPath("Firmware/3/f_v1.5.bin"));
        home.app.home.BtnYesFirmwareInstallDialog.tap();
        if (mishap == UploadDropped) {
            home.Http().Fail("/firmware/upload");
        } else if (mishap == UploadStalled) {
            // Not yet all sent, so the scanner has nothing to check: a minute without progress ends it.
            home.Http().Progress("/firmware/upload", 0.5F);
            home.Advance(59);
            // A full upload shows 99%, so half of it is 49.5, cut to 49. The minute then runs out
            // at 59 + 1.1 seconds.
            EXPECT_EQ(home.progress.TextProgress.Text(), "49%");
            home.Advance(1.1);
        } else if (mishap == UploadUnanswered) {
            home.Http().Progress("/firmware/upload", 1);
            // With all bytes sent the limit is ten minutes instead of one: 599 seconds still wait,
            // 600.1 fail.
            home.Advance(599);
            EXPECT_EQ(home.progress.TextProgress.Text(), "99%");
            home.Advance(1.1);
        } else if (mishap != FileGone) {
            home.Http().Reply("/firmware/upload", mishap == UploadRefused ? R"({"code":7})" : R"({"code":0})");
        }
        EXPECT_EQ(home.Http().IsPending("/firmware/install"), mishap >= InstallRefused);
        if (mishap == InstallRefused)
            home.Http().Reply("/firmware/install", R"({"code":7})");
        else if (mishap == InstallUnanswered)
            home.Advance(60.1);

        // Without an answer the scanner may be installing, and its version will tell.
        EXPECT_EQ(home.progress.TextProgress.Text(),
                  mishap == InstallUnanswered ? "Not known yet. Please wait" : "Update failed");
        // No version reply was given in this test, so a version here could only have been assumed
        // from the install.
        EXPECT_FALSE(home.firmware.deviceFirmwareInfo.version);
        home.progress.BtnExit.tap();
        EXPECT_FALSE(home.progress.IsOn());
        // Only a package that the scanner has checked and refused is worth no second try.
        const bool refused = mishap == UploadRefused;
        // A refused package is deleted and offered for download again; after the other failures
        // the file stays for another try.
        EXPECT_EQ(QFile::exists(home.DataPath("Firmware/3/f_v1.5.bin")), mishap != FileGone && !refused);
        EXPECT_EQ(home.updates.BtnFirmwareDownload.IsVisible(), refused);
    }
}

TEST_F(UpdatesTest, FirmwareOfAnotherTypeIsNotCarriedOverToTheNextModel) {
    Place("Firmware/3/f_v1.5.bin");
    Start();
    // Lets a second query of type 3 go out. One is answered before the change of model, the other
    // after it, and neither reply may count for type 8.
    Advance(5.1);
    Http().Reply(FirmwareQuery, Release("http://host/f_v1.6.bin"));
    // The new type must be in place before the event, which makes the app drop the old versions
    // and ask anew.
    Settings::modelConfig["firmware-type"] = 8;
    Settings::DeviceModelChangedEvent.Invoke("Other");
    Http().Reply(FirmwareQuery, Release("http://host/f_v1.6.bin"));
    Advance(5);
    EXPECT_FALSE(firmware.localFirmwareInfo.version || firmware.remoteFirmwareInfo.version);
    EXPECT_FALSE(firmware.FirmwareDownloadCheckDialog.IsOn());
    EXPECT_TRUE(Http().IsPending("latest?type=8"));
}

} // namespace
