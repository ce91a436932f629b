/*
 * Tests the NTRIP client over real local TCP connections, with the test acting as the caster. A
 * test calls Start, takes the connection with Accept, answers with Say and reads what the client
 * sends with Hear. It then checks what was recorded: the codes, the corrections, the source table
 * and the log. Tests of time-outs call UseHandClock and move time on through HandTimeUntil, so
 * that long silences need not be sat out.
 */
#include "Scripts/Common/DroxNtrip/DroxNtripCommon.h"

#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"
#include "Scripts/Common/DroxNtrip/LoginScrubber.h"
#include "tests/support/NtripProbe.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Quorvel::Common::DroxNtrip {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum NtripDataFlag;

const QByteArray Login = QString("surveyor:päss word").toUtf8().toBase64();
/// As a login outside ASCII was once sent, which a caster may still echo.
const QByteArray AsciiLogin = QByteArray("surveyor:p?ss word").toBase64();

/// The test plays the caster, step by step.
class SocketClient : public testing::Test, public Testing::NtripProbe {
protected:
    // Without a port given, the system picks a free one.
    SocketClient() { server.listen(QHostAddress::LocalHost); }

    NtripAccount Account(const QString& mountPoint = "BASE") const {
        // serverPort() is 0 once the server is closed, so a test that closes it must fetch the
        // account or port first.
        return {"surveyor", "päss word", "localhost", server.serverPort(), mountPoint};
    }

    /// Takes the next connection, and returns its first request. Without one the test ends, rather than crash later.
    QByteArray Accept() {
        if (!server.waitForNewConnection(60'000))
            throw std::runtime_error("the client did not connect");
        // Replacing the pointer deletes, and so closes, the connection taken before.
        caster.reset(server.nextPendingConnection());
        return Hear("\r\n\r\n");
    }

    /// What the client sends, up to `end`.
    QByteArray Hear(const QByteArray& end) {
        QByteArray heard;
        // Reading a byte at a time leaves what follows `end` for the next call. The result is
        // shorter when the client closes or stays quiet for 60 s.
        while (caster && !heard.endsWith(end) && (caster->bytesAvailable() > 0 || caster->waitForReadyRead(60'000)))
            heard += caster->read(1);
        return heard;
    }

    void Say(const QByteArray& bytes) {
        caster->write(bytes);
        // The client gets turns to run its queued calls while a large reply goes out. The state
        // check ends the loop if the client hangs up with bytes still unsent.
        while (caster->bytesToWrite() > 0 && caster->state() == QAbstractSocket::ConnectedState) {
            caster->waitForBytesWritten(10);
            client->RunQueuedCalls();
        }
    }

    QTcpServer server;
    // Declared after `server` and so destroyed before it: the server is the socket's parent and
    // would otherwise delete it first.
    std::unique_ptr<QTcpSocket> caster;
};

TEST_F(SocketClient, LogsInAndCarriesPositionsAndCorrections) {
    Start(Account());
    client->SendGGA("$old\r\n");
    client->SendGGA("$new\r\n");
    const QByteArray request = Accept();
    EXPECT_EQ(request, "GET /BASE HTTP/1.1\r\nUser-Agent: NTRIP Client/1.0\r\nAuthorization: Basic " + Login +
                           "\r\nHost: 127.0.0.1:" + QByteArray::number(server.serverPort()) + "\r\n\r\n");
    EXPECT_EQ(Hear("\r\n\r\n"), request) << "an unanswered request is repeated";

    Say("ICY 200 OK\r\n\xD3 first");
    // Skips further repeats of the request, up to and including the "$". The first position sent
    // must then be the newer of the two given.
    Hear("$");
    EXPECT_EQ(Hear("\n"), "new\r\n");

    QByteArray flood;
    // Numbered blocks, 2 MiB in all, make a lost, doubled or swapped stretch show in the
    // comparison.
    for (int block = 0; flood.size() < 2 << 20; ++block)
        flood += QByteArray::number(block) + '\xD3';
    Say(flood);
    // The 7 is the length of "\xD3 first", which came before the flood.
    ASSERT_TRUE(WaitUntil([&] { return corrections.size() >= flood.size() + 7; }));
    EXPECT_TRUE(corrections == "\xD3 first" + flood);

    client->Stop();
    EXPECT_FALSE(client->IsRun());
    ASSERT_TRUE(WaitUntil([&] { return log.contains("[DroxNtrip] [TaskMain] stop all tasks, exit!"); }));
    EXPECT_FALSE(log.contains("socket is closed")) << "a stop is no loss";
    EXPECT_FALSE(log.contains(Login) || log.contains(AsciiLogin) || log.contains("ss word") || log.contains("first"));
    EXPECT_TRUE(caster->waitForDisconnected(60'000));
}

TEST_F(SocketClient, ReportsARefusalWithoutTheLoginAndTriesAgain) {
    Start(Account(), 2);
    const QByteArray request = Accept();
    // The error page quotes the request, and the network cuts it within the login.
    const QByteArray reply = "HTTP/1.0 401 Unauthorized\r\n\r\nYou sent: " + request;
    // Each piece gets half of the login, so neither holds it whole.
    const qsizetype cut = reply.indexOf(Login) + Login.size() / 2;
    Say(reply.first(cut));
    // Waiting for the log makes sure that the client has taken the first piece before the second
    // is sent.
    ASSERT_TRUE(WaitUntil([&] { return log.contains("You sent: GET"); }));
    Say(reply.sliced(cut));
    caster->close();
    Accept();
    caster->close();

    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(std::span(codes).first(2), ElementsAre(Connecting, Disconnected));
    EXPECT_EQ(std::ranges::count(codes, Connecting), 2);
    EXPECT_TRUE(log.contains("receive no '200 OK', raw data=HTTP/1.0 401 Unauthorized"));
    EXPECT_TRUE(log.contains("User-Agent: NTRIP Client/1.0")) << "the rest of the quote is kept";
    EXPECT_TRUE(log.contains("retry [1/2]"));
    EXPECT_TRUE(log.contains("[TaskSend] socket is closed, exit TaskSend"));
    // The halves are looked for too, since scrubbing each piece by itself would let them through.
    for (const QByteArray& secret : {Login, Login.first(Login.size() / 2), Login.sliced(Login.size() / 2)})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(SocketClient, MarksOutTheLoginInEitherLettersWhereARefusalQuotesIt) {
    // A name whose length puts the password's letters elsewhere in the login's Base64 than in the password's own.
    NtripAccount account = Account();
    // "surveyor:" has 9 bytes, a multiple of 3, so the password's own Base64 letters would recur
    // in the login's. "survey:" has 7, which shifts them.
    account.account = "survey";
    const QByteArray login = QString("survey:päss word").toUtf8().toBase64();
    const QByteArray asciiLogin = QByteArray("survey:p?ss word").toBase64();
    Start(account, 1);
    Accept();
    Say("HTTP/1.0 401 Unauthorized\r\n\r\nYou sent: " + login + ", once " + asciiLogin + "\r\n");
    caster->close();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(log.contains("You sent: "));
    for (const QByteArray& secret : {login, asciiLogin}) {
        // Slides a window along each login, so that a leftover of that length is found wherever it
        // starts.
        for (qsizetype from = 0; from + LoginScrubber::ShortestRunMarked <= secret.size(); ++from)
            EXPECT_FALSE(log.contains(secret.sliced(from, LoginScrubber::ShortestRunMarked))) << log.toStdString();
    }
}

TEST_F(SocketClient, TakesAnAcceptanceAlikeHoweverAPauseCutsIt) {
    const std::vector<QByteArrayList> replies{
        {"ICY 20", "0 OK\r\n\xD3 first"},
        {"HTTP/1.1 200 OK", "\r\nServer: x\r\nContent-Type: gnss/data\r\n\r\n\xD3 first"},
        {"HTTP/1.1 200 OK\r", "\nServer: x\r\n\r\n\xD3 first"},
        {"ICY 200 OK\xD3 first"},
    };
    for (const QByteArrayList& pieces : replies) {
        SCOPED_TRACE(pieces.join('|').toStdString());
        codes.clear();
        corrections.clear();
        log.clear();
        Start(Account());
        Accept();
        for (const QByteArray& piece : pieces) {
            Say(piece);
            // Serves both as the 300 ms pause and as the check that the client has not taken the
            // piece for a refusal.
            EXPECT_FALSE(WaitUntil([&] { return std::ranges::count(codes, Disconnected) > 0; }, 300ms));
        }
        ASSERT_TRUE(WaitUntil([&] { return corrections == "\xD3 first"; })) << corrections.toStdString();
        client->SendGGA("$GNGGA,1\r\n");
        EXPECT_EQ(Hear("\n"), "$GNGGA,1\r\n") << "the request is not repeated into the stream";
        EXPECT_FALSE(log.contains("receive no '200 OK'"));
    }
}

TEST_F(SocketClient, ReadsALongSourceTableToItsEndThoughTheCasterStays) {
    // 20,000 records of 21 bytes make 420,000 bytes. The caster leaves the connection open, so it
    // is the end mark that must finish the reading.
    const QByteArray reply =
        "SOURCETABLE 200 OK\r\n\r\n" + QByteArray("STR;POINT;Somewhere\r\n").repeated(20'000) + "ENDSOURCETABLE";
    Start(Account("/"), 1);
    EXPECT_TRUE(Accept().startsWith("GET / HTTP/1.1\r\n"));
    Say(reply);

    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(codes, ElementsAre(Connecting, SourceTableUpdated));
    EXPECT_TRUE(table == reply);
}

TEST_F(SocketClient, ShowsATableThatFallsSilentAndAgainWhenItGrows) {
    UseHandClock();
    Start(Account("/"), 1);
    Accept();
    const QByteArray head = "SOURCETABLE 200 OK\r\n\r\nSTR;B;x\r\nSTR;A;y\r\n";
    Say(head);
    // Moves the hand clock on by 100 ms at a time, for up to 5 s, and yields the time that passed,
    // hence the one step of tolerance below.
    const auto silence = HandTimeUntil([&] { return !table.isEmpty(); }, 100ms, 5s);
    ASSERT_TRUE(silence);
    EXPECT_GE(*silence, 1s);
    EXPECT_LE(*silence, 1100ms);
    EXPECT_EQ(table, head);
    EXPECT_TRUE(log.contains("no end mark"));

    // A slow caster, which had more to say.
    Say("STR;C;z\r\nENDSOURCETABLE\r\n");
    ASSERT_TRUE(WaitUntil([&] { return table.contains("ENDSOURCETABLE"); }));
    EXPECT_EQ(table, head + "STR;C;z\r\nENDSOURCETABLE");
    // Each report of the table brings its own code, with no new Connecting between them.
    EXPECT_THAT(codes, ElementsAre(Connecting, SourceTableUpdated, SourceTableUpdated));
    EXPECT_EQ(log.count("STR;B;x"), 1) << "the table is logged once, as it comes";
    EXPECT_TRUE(log.contains("STR;C;z"));
    ASSERT_TRUE(WaitUntilIdle());
}

TEST_F(SocketClient, KeepsATableOpenForTenSecondsOfSilence) {
    UseHandClock();
    Start(Account("/"), 1);
    Accept();
    Say("SOURCETABLE 200 OK\r\n\r\nSTR;B;x\r\n");
    // The run allows one attempt, so giving up on the table also ends the run, which IsRun shows.
    const auto silence = HandTimeUntil([&] { return !client->IsRun(); }, 500ms, 12s);
    ASSERT_TRUE(silence);
    EXPECT_GE(*silence, 10s);
    EXPECT_THAT(codes, ElementsAre(Connecting, SourceTableUpdated));
}

TEST_F(SocketClient, GivesUpOnATableThatNeverComesWithoutAskingTwice) {
    UseHandClock();
    Start(Account("/"), 1);
    Accept();
    EXPECT_TRUE(HandTimeUntil([&] { return !client->IsRun(); }, 1s, 11s));
    // Empty means that the client closed without another byte, whereas an unanswered request for
    // corrections is repeated.
    EXPECT_EQ(Hear("GET"), "");
}

TEST_F(SocketClient, TakesAnAcceptanceWithoutALineBreakAndSendsThePositionAtOnce) {
    UseHandClock();
    // None of these ends in a line break, so the client has to act on a pause, yet sooner than the
    // StatusSilence that settles any line.
    for (const QByteArray status :
         {"ICY 200 OK", "ICY 200 OK ", "HTTP/1.0 200 OK\t", "ICY 200 OK Welcome", "ICY 200 OK, welcome"}) {
        SCOPED_TRACE(status.toStdString());
        codes.clear();
        corrections.clear();
        log.clear();
        Start(Account());
        client->SendGGA("$GNGGA,1\r\n");
        Accept();
        // A network caster waits for the position before it streams.
        Say(status);
        const auto silence = HandTimeUntil([&] { return log.contains("recv & send"); }, 100ms, 2s);
        ASSERT_TRUE(silence);
        EXPECT_LT(*silence, CasterReplyReader::StatusSilence);
        EXPECT_EQ(Hear("\n"), "$GNGGA,1\r\n");
        Say("\xD3 first");
        ASSERT_TRUE(WaitUntil([&] { return corrections == "\xD3 first"; }));
        EXPECT_THAT(codes, ElementsAre(Connecting, Connected));
        EXPECT_FALSE(log.contains("receive no '200 OK'"));
    }
}

TEST_F(SocketClient, ReportsARefusalWithinTwoSecondsThoughTheCasterStays) {
    UseHandClock();
    const struct {
        QByteArray status;
        bool isWhole; ///< Reported at once, rather than after the silence that decides any line.
    } rows[] = {
        {"HTTP/1.0 401 Authorization Required", true},
        {"HTTP/1.1 200 Ok", true},
        {"ICY 200", false},
    };
    for (const auto& [status, isWhole] : rows) {
        SCOPED_TRACE(status.toStdString());
        codes.clear();
        log.clear();
        Start(Account());
        const QByteArray request = Accept();
        Say(status);
        const auto silence =
            HandTimeUntil([&] { return std::ranges::count(codes, Disconnected) == 1; }, 100ms, std::chrono::seconds(2));
        ASSERT_TRUE(silence) << "never reported";
        // Checks both directions: a whole line is reported before StatusSilence, and an unfinished
        // one such as "ICY 200" not before it.
        EXPECT_EQ(*silence < CasterReplyReader::StatusSilence, isWhole) << silence->count() << " ms";
        // The new request comes over the same connection, which the caster has kept open. Each
        // step of the hand clock gives the socket 1 ms of real time.
        EXPECT_TRUE(HandTimeUntil([&] { return caster->bytesAvailable() > 0 || caster->waitForReadyRead(1); }, 100ms,
                                  std::chrono::seconds(1)));
        EXPECT_EQ(Hear("\r\n\r\n"), request) << "the request is sent again";
        Say(" for this stream\r\n");
        ASSERT_TRUE(WaitUntil([&] { return log.contains("for this stream"); }));
        EXPECT_EQ(std::ranges::count(codes, Disconnected), 1) << "what follows the pause is the same refusal";
        EXPECT_TRUE(log.contains("receive no '200 OK', raw data=" + status));
        EXPECT_FALSE(log.contains(Login));
    }
}

TEST_F(SocketClient, ForwardsNoHalfHeaderWhenTheConnectionDrops) {
    Start(Account(), 1);
    Accept();
    // Breaks off inside a header line. The accepting status line alone must not bring a Connected
    // code, and the fragment is looked for in the log.
    Say("ICY 200 OK\r\nContent-Type: gnss/da");
    caster->close();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(codes, ElementsAre(Connecting));
    EXPECT_TRUE(log.contains("Content-Type: gnss/da"));
}

TEST_F(SocketClient, LogsInWithinASecondOfACastersReturn) {
    UseHandClock();
    const NtripAccount account = Account();
    server.close();
    Start(account);
    // The condition is never true, so this just runs the clock on while the attempts fail.
    EXPECT_FALSE(HandTimeUntil([] { return false; }, 100ms, 2400ms)) << "the caster is away for 2.5 s";
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, account.port));

    const auto back =
        HandTimeUntil([&] { return server.hasPendingConnections() || server.waitForNewConnection(0); }, 100ms, 5s);
    ASSERT_TRUE(back) << log.toStdString();
    EXPECT_LE(*back, 1s);
    caster.reset(server.nextPendingConnection());
    Hear("\r\n\r\n");
    Say("ICY 200 OK\r\n");
    ASSERT_TRUE(WaitUntil([&] { return log.contains("ICY 200 OK"); }));
    // Three attempts failed, and the fourth got through.
    EXPECT_EQ(std::ranges::count(codes, Connecting), 4);
    EXPECT_TRUE(client->IsRun());
}

TEST_F(SocketClient, CountsEveryWayOfNotConnectingAsAnAttemptAndPausesAfterEach) {
    UseHandClock();
    // Once the server is closed, nothing listens on this port and a connect to it is refused.
    const int port = server.serverPort();
    server.close();
    // A name with an empty label fails without a question to any name server.
    const std::vector<std::pair<QString, int>> targets{
        {"127.0.0.1", port}, {"no..name", port}, {"", port}, {"127.0.0.1", 0}, {"127.0.0.1", 70'000}};
    // Each of the two attempts must give Connecting and then Disconnected, even where no
    // connection can be begun, as with port 70,000, which is above 65,535.
    for (const auto& [host, targetPort] : targets) {
        codes.clear();
        Start({.ip = host, .port = targetPort}, 2);
        ASSERT_TRUE(WaitUntilIdle());
        EXPECT_THAT(codes, ElementsAre(Connecting, Disconnected, Connecting, Disconnected)) << host.toStdString();
    }

    codes.clear();
    log.clear();
    Start({.ip = "127.0.0.1", .port = port});
    // The client now sleeps on the hand clock, which nothing moves here, so it is Stop that has to
    // end the pause.
    ASSERT_TRUE(WaitUntil([&] { return handClock.Sleepers() > 0; }));
    EXPECT_EQ(std::ranges::count(codes, Connecting), 1);
    client->Stop();
    EXPECT_TRUE(WaitUntil([&] { return log.contains("stop all tasks, exit!"); })) << "a stop cuts the pause short";
}

TEST_F(SocketClient, RefusesTextsThatWouldChangeTheRequest) {
    NtripAccount badHost = Account();
    badHost.ip += ' ';
    // A line break in the mount point would add a header line, and a blank would split the request
    // line, so the client must not even start.
    for (const NtripAccount& account : {Account("A B"), Account("A\r\nX-Evil:1"), badHost}) {
        log.clear();
        Start(account);
        EXPECT_FALSE(client->IsRun());
        EXPECT_TRUE(log.contains("a blank or a control character"));
    }
}

TEST_F(SocketClient, ANewRunEndsTheOldOne) {
    Start(Account("OLD"));
    Accept();
    // Accept replaces `caster`, which would close the old connection from this side. Kept here, it
    // can show that the client closed it.
    const auto old = std::move(caster);
    Start(Account("NEW"));
    EXPECT_TRUE(Accept().startsWith("GET /NEW "));
    EXPECT_TRUE(old->waitForDisconnected(60'000));

    Say("ICY 200 OK\r\n\xD3");
    EXPECT_TRUE(WaitUntil([&] { return corrections == "\xD3"; }));
    EXPECT_TRUE(client->IsRun());
}

TEST_F(SocketClient, QuitsInTheMiddleOfAConnect) {
    // Once the listener's backlog is full, a connect hangs.
    QTcpServer full;
    full.setListenBacklogSize(0);
    full.listen(QHostAddress::LocalHost);
    QTcpSocket filler;
    // This connection is not accepted, so it keeps its place in the listener's queue.
    filler.connectToHost(QHostAddress::LocalHost, full.serverPort());
    ASSERT_TRUE(filler.waitForConnected(60'000));

    Start({.ip = "127.0.0.1", .port = full.serverPort()});
    ASSERT_TRUE(WaitUntil([&] { return !codes.empty(); }));
    // Confirms that the connect still hangs before the client is destroyed.
    EXPECT_FALSE(WaitUntil([&] { return log.contains("TaskSend"); }, 200ms));
    const auto quitAt = std::chrono::steady_clock::now();
    // Here the destructor, without a call to Stop, has to break off the pending connect.
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 8s) << "it sat out the connect's time-out";
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
