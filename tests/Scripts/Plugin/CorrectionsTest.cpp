/*
 * Follows corrections from a simulated caster through the app to a simulated scanner, and
 * positions the other way, over real sockets. The caster account is stored before Start, so the
 * client logs in without further help. The caster's faults then change how it answers, and the
 * tests compare the bytes the scanner received, the sentences the caster heard, the mount points
 * in the picker and what was logged. Corrections runs on Linux and on Android, while
 * PositionBursts runs once with the scanner's own positions held back.
 */
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "engine/core/Files.h"
#include "simulator/caster/Rtcm.h"
#include "tests/support/CasterAccount.h"
#include "tests/support/LiveApp.h"

namespace Quorvel {
namespace {

using Engine::PlatformKind;

/// The whole road between a caster and a scanner, with each of the two clients.
class Corrections : public testing::TestWithParam<PlatformKind>, public Testing::LiveApp {
protected:
    // The parameter picks the platform, which has to be set before Start.
    Corrections() { phone.platform = GetParam(); }

    // The fetch runs on after this returns and the picker opens once a table has come, so callers
    // must wait for the dialog.
    void FetchMountPoints() {
        plugin.AutoGetMountPoint({.ip = "127.0.0.1", .port = caster.Port(), .mount_point = "/"});
        plugin.ShowMountPointManager();
    }

    // Reads the names from the cells as the operator would see them, and not from the table behind
    // them.
    QStringList PickerNames() {
        QStringList names;
        for (int row = 0; row < picker.list.Count(); ++row)
            names += picker.list.AcquireCell<UI::MountPointCell>(row).TextIndex.Text();
        return names;
    }

    // With an empty period the caster sends no corrections at intervals of its own, which the
    // exact comparisons of bytes rely on.
    Simulator::Caster caster{{.period = {}}};
    DroxPlugin& plugin = *app.link.droxPlugin;
    UI::MountPointManager& picker = *app.rtk.mountPointManager;
};

TEST_P(Corrections, FlowWhileTheScannerAsksForThem) {
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    // Writes the configuration out, so that the file searched for the login at the end exists and
    // is current.
    Settings::userConfig->Save();
    ASSERT_TRUE(WaitUntil([&] { return !caster.Sentences().empty(); }));
    EXPECT_TRUE(caster.Sentences().front().contains("GGA,"));

    QByteArray stream;
    for (int block = 0; block < 20; ++block) {
        // Block n is one lead byte and its number repeated n * 500 times. Block 0 is a lone byte,
        // block 3 has 1,501 bytes and block 12, with two digits, has 12,001, so small and large
        // sends are mixed.
        const QByteArray bytes = '\xD3' + QByteArray::number(block).repeated(block * 500);
        caster.Send(bytes);
        stream += bytes;
    }
    // Only the joined bytes are compared, because TCP keeps no boundaries between blocks.
    EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm() == stream; }));

    // Changed before the stop, because a client that the scanner still asks for could be started
    // again.
    scanner.SetRtcmSource(Simulator::RtcmSource::Internal);
    plugin.StopDroxNtrip();
    EXPECT_TRUE(WaitUntil([&] { return caster.ClientCount() == 0; }));

    // Searches the log and the saved file for the password as it stands and for the login in the
    // Base64 form in which it is sent.
    const QString traces = log.Lines().join('\n') + *Engine::ReadFile(DataPath("user_config.json"));
    EXPECT_FALSE(traces.contains("field-day") || traces.contains(QByteArray("demo:field-day").toBase64()));
}

TEST_P(Corrections, FlowForAPasswordInAnyLetters) {
    // The caster reads the login as UTF-8.
    const QString password = "pässwörd-9";
    // This test needs a caster with a password of its own, so the fixture's caster is left unused.
    Simulator::Caster strict{{.password = password, .period = {}}};
    StoreUserConfig(Testing::CasterAccount(strict.Port(), password));
    Start();
    ASSERT_TRUE(WaitUntil([&] { return !strict.Sentences().empty(); }, 10)) << "never let in";
    strict.Send("\xD3 fix");
    EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm() == "\xD3 fix"; }));
    EXPECT_FALSE(log.Has("receive no '200 OK'"));
    EXPECT_FALSE(log.Has(password) || log.Has(QString("demo:" + password).toUtf8().toBase64()));
}

TEST_P(Corrections, AWrongPasswordIsLogged) {
    StoreUserConfig(Testing::CasterAccount(caster.Port(), "guess"));
    Start();
    EXPECT_TRUE(WaitUntil([&] { return log.Has("401 Unauthorized"); }));
    // Even a password that was refused must stay out of the log.
    EXPECT_FALSE(log.Has("guess"));
}

TEST_P(Corrections, ARefusalInOtherWordsIsLoggedThoughTheCasterStays) {
    // The caster words its refusal differently and keeps the connection open, so the client has to
    // recognise it without waiting for a close.
    caster.SetFault(Simulator::Fault::RefusalWorded);
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    EXPECT_TRUE(WaitUntil([&] { return log.Has("401 Authorization Required"); }, 10));
    EXPECT_TRUE(scanner.Rtcm().isEmpty());
}

TEST_P(Corrections, TheOperatorPicksAMountPointFromTheCastersTable) {
    Engine::InputWidget input;
    // The picker is given a field that the test owns, so the name it fills in can be read back.
    picker.InputFieldNtripMountPoint = &input;
    Start();
    FetchMountPoints();
    ASSERT_TRUE(WaitUntil([&] { return picker.MountPointListDialog.IsOn(); }));
    ASSERT_EQ(picker.list.Count(), 3);
    picker.list.AcquireCell<UI::MountPointCell>(0).BtnApply.tap();
    EXPECT_EQ(input.Text(), "NEAREST");
    EXPECT_FALSE(picker.MountPointListDialog.IsOn());

    // The second fetch follows a good one. The dialog must stay shut and not show the earlier
    // table again.
    caster.SetFault(Simulator::Fault::Garbled);
    FetchMountPoints();
    ASSERT_TRUE(WaitUntil([&] { return plugin.toast->TextMessage.Text() == "Failed to fetch!"; }));
    EXPECT_FALSE(picker.MountPointListDialog.IsOn());
}

TEST_P(Corrections, ANetworkCasterStreamsOnceItHasThePosition) {
    // The caster holds back until it has heard a position, so the client must send one without
    // waiting for the stream, and must not log the wait as a refusal.
    caster.SetFault(Simulator::Fault::PositionFirst);
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    ASSERT_TRUE(WaitUntil([&] { return !caster.Sentences().empty(); }));
    caster.Send("\xD3 after");
    EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm() == "\xD3 after"; }));
    EXPECT_FALSE(log.Has("receive no '200 OK'"));
}

TEST_P(Corrections, ThePickerShowsATableThatTheCasterLeavesOpen) {
    // The table has neither an end mark nor a close after it, so the picker must show what has
    // arrived instead of waiting for more.
    caster.SetFault(Simulator::Fault::TableUnended);
    Start();
    FetchMountPoints();
    ASSERT_TRUE(WaitUntil([&] { return picker.MountPointListDialog.IsOn(); }));
    EXPECT_EQ(picker.list.Count(), 3);
    EXPECT_NE(plugin.toast->TextMessage.Text(), "Failed to fetch!");
}

TEST_P(Corrections, TheScannerGetsWhatFollowsTheHeaderHoweverTheReplyIsCut) {
    using enum Simulator::Fault;
    const struct {
        const char* name;
        std::optional<Simulator::Fault> fault;
        bool sendsCorrections; ///< Some in the reply itself, straight after its header.
    } rows[] = {
        {"plain", std::nullopt, false},
        {"position-first", PositionFirst, false},
        {"status-blank", StatusBlank, false},
        {"status-split", StatusSplit, true},
        {"break-late", BreakLate, true},
        {"break-split", BreakSplit, true},
        {"status-unbroken", StatusUnbroken, true},
    };
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    // One app and one caster serve all the rows, so each row has to undo the fault before it and
    // count from the totals it finds.
    for (const auto& [name, fault, sendsCorrections] : rows) {
        SCOPED_TRACE(name);
        // The old connection must be gone first, so that the next login meets the new row's fault.
        plugin.StopDroxNtrip();
        ASSERT_TRUE(WaitUntil([&] { return caster.ClientCount() == 0; }));
        // Faults are switched one by one, so this turns on the row's own and turns off the others.
        // In the plain row no fault matches and all are off.
        for (const auto& row : rows)
            if (row.fault)
                caster.SetFault(*row.fault, row.fault == fault);
        // The scanner's bytes, the caster's sentences and the log only grow, so the checks below
        // look at what is added after this point.
        const qsizetype forwarded = scanner.Rtcm().size();
        const std::size_t heard = caster.Sentences().size();
        const int refusals = log.Count("receive no '200 OK'");
        plugin.StartDroxNtrip();

        // A position goes out once the client has taken the reply for an acceptance.
        EXPECT_TRUE(WaitUntil([&] { return caster.Sentences().size() > heard; }, 10));
        const QByteArray sent = Simulator::RtcmEpoch(1) + Simulator::RtcmEpoch(2);
        caster.Send(sent);
        // Epoch 0 comes from the caster in the same reply as the header, and only in the rows
        // marked for it. Epochs 1 and 2 come from the test, so a lost start and a lost remainder
        // can be told apart.
        const QByteArray expected = (sendsCorrections ? Simulator::RtcmEpoch(0) : QByteArray()) + sent;
        // Waits for at least the expected size and compares exactly afterwards, so that surplus
        // bytes such as a piece of the header also fail.
        EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm().size() >= forwarded + expected.size(); }, 10));
        const QByteArray received = scanner.Rtcm().sliced(forwarded);
        EXPECT_TRUE(received == expected) << received.size() << " bytes, not " << expected.size() << ", beginning "
                                          << received.left(24).toHex(' ').toStdString();
        for (const char* header : {"200 OK", "ICY", "HTTP", "Server:", "Content-Type"})
            EXPECT_FALSE(received.contains(header)) << header;
        // A header that arrives in pieces must not be taken for a refusal, not even for a moment.
        EXPECT_EQ(log.Count("receive no '200 OK'"), refusals);
    }
}

TEST_P(Corrections, ThePickerShowsEveryMountPointOfATableSentSlowly) {
    caster.SetFault(Simulator::Fault::TableSlow);
    Start();
    FetchMountPoints();
    // The last piece names the last mount point, and comes 1.5 s after the one before.
    EXPECT_TRUE(WaitUntil([&] { return picker.MountPointListDialog.IsOn() && picker.list.Count() == 3; }, 10));
    EXPECT_EQ(PickerNames(), QStringList({"NEAREST", "RTCM32", "VRS_MSM4"}));
    EXPECT_NE(plugin.toast->TextMessage.Text(), "Failed to fetch!");
}

TEST_P(Corrections, NoPieceOfTheLoginThatARefusalQuotesIsWritten) {
    // Turns on the log file, which is read below beside the log in memory.
    app.link.systemMonitor->saveLog = true;
    caster.SetFault(Simulator::Fault::RefusalQuoting);
    StoreUserConfig(Testing::CasterAccount(caster.Port()));
    Start();
    // A second request comes only after the whole of the first refusal.
    ASSERT_TRUE(WaitUntil([&] { return caster.Requests().size() >= 2; }));
    EXPECT_TRUE(log.Has("401 Unauthorized"));

    // The fixture's caster changes nothing but the period, so these defaults hold the login it
    // expects.
    const Simulator::CasterOptions options;
    const QByteArray password = options.password.toUtf8();
    const QByteArray login = (options.user.toUtf8() + ':' + password).toBase64();
    const QString written =
        log.Lines().join('\n') + *Engine::ReadFile(Settings::logPath) + *Engine::ReadFile(DataPath("user_config.json"));
    // The caster cuts its quotes in the middle, and the log may hold the halves apart: its lines of the reply, joined
    // again, hold no eight characters of the login's Base64 or of the password's.
    QString reply;
    // Cuts each line after the 14 characters of its tag and removes the client's own wording, so
    // that two halves of a quoted login would meet again.
    for (const QString& line : log.Lines("[TaskReceive] "))
        reply += line.sliced(line.indexOf("[TaskReceive] ") + 14)
                     .remove("send NTRIP request header but receive no '200 OK', raw data=");
    // On Linux the refusal's words must be found, which proves that the joined text is not empty
    // and the search below has something to search. On Android they must not be there.
    EXPECT_EQ(reply.contains("This request was refused:"), GetParam() == PlatformKind::Linux);
    EXPECT_FALSE(written.contains(QString(password)));
    for (const QByteArray& secret : {login, password.toBase64()}) {
        // Slides a window of eight characters over the secret. A secret of 20 characters gives 13
        // runs, from 0 to 12, and one shorter than eight gives none.
        for (qsizetype from = 0; from + 8 <= secret.size(); ++from) {
            const QString run = QString(secret.sliced(from, 8));
            EXPECT_FALSE(written.contains(run) || reply.contains(run)) << run.toStdString();
        }
    }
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
    // In the raw literal \r\n stays as JSON escapes, so the sentence ends in a real line break
    // only after parsing.
    const auto message = [](const QByteArray& sentence) { return R"({"data":")" + sentence + R"(\r\n"})"; };
    for (int burst = 1; burst <= 10; ++burst) {
        // The burst number makes each sentence unique: burst 3 gives 00003.00. The last sentence
        // heard can then not be mistaken for an earlier one.
        const QByteArray gga =
            "$GNGGA,0000" + QByteArray::number(burst) + ".00,4722.8,N,00832.4,E,1,12,0.9,408,M,47,M,,";
        // The position comes first with two other sentences right behind it, so a receiver that
        // kept only the newest message would lose it.
        scanner.Publish("/rtk/nmea", {message(gga), message("$GNRMC,1,A"), message("$GNGSA,A,3")});
        // The count must be equal and not merely reached: the two other sentences must not be
        // forwarded, nor the position sent twice.
        ASSERT_TRUE(WaitUntil([&] { return caster.Sentences().size() == static_cast<std::size_t>(burst); }))
            << "burst " << burst;
        EXPECT_EQ(caster.Sentences().back(), gga);
    }
}

// The name generator ends each test's name with the platform instead of an index, so a failure
// tells which client it concerns.
INSTANTIATE_TEST_SUITE_P(, Corrections, testing::Values(PlatformKind::Linux, PlatformKind::Android),
                         [](const auto& info) { return ToString(info.param).toStdString(); });

} // namespace
} // namespace Quorvel
