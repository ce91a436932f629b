/*
 * Plays an NTRIP client over a plain TCP socket and checks the simulated caster byte for byte:
 * acceptance, correction stream, source table and refusals. Ask sends the request, and the tests
 * then wait for bytes, for a closed connection or for the caster's own count of clients and
 * sentences. Most of the later tests set a fault that makes the caster answer in an unusual way.
 * Where the pauses matter, a PieceReader records how the answer was cut. An empty period silences
 * the regular corrections, so that only bytes given to Send follow the acceptance.
 */
#include "simulator/Caster.h"

#include "simulator/caster/Rtcm.h"
#include "tests/support/SimulatorProbes.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace Simulator::Probes {
namespace {

// Returns at once: Qt keeps the written request until the connection stands. The default login is
// one the caster accepts.
void Ask(QTcpSocket& socket, const Caster& caster, const QByteArray& path, const QByteArray& login = "demo:field-day") {
    socket.connectToHost(QHostAddress::LocalHost, caster.Port());
    socket.write("GET " + path + " HTTP/1.1\r\nAuthorization: Basic " + login.toBase64() + "\r\n\r\n");
}

// Suits only replies after which the caster hangs up. On an open connection the wait fails.
QByteArray ReadToEnd(QTcpSocket& socket) {
    EXPECT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    return socket.readAll();
}

TEST(SimulatedCaster, FramesTheStandardsExampleMessage) {
    const QByteArray message = QByteArray::fromHex("3ED7D30202980EDEEF34B4BD62AC0941986F33");
    // The message has 19 bytes, hence the length 0013 after the preamble D3. The last three bytes
    // are the checksum.
    EXPECT_EQ(RtcmFrame(message), QByteArray::fromHex("D30013") + message + QByteArray::fromHex("360B98"));
}

TEST(SimulatedCaster, StreamsStraightAfterItsAcceptance) {
    const Caster caster;
    QTcpSocket socket;
    Ask(socket, caster, "/RTCM32");
    // More than two epochs have to arrive, so the stream must go on beyond its first one.
    ASSERT_TRUE(Eventually([&] { return socket.bytesAvailable() > 2 * RtcmEpoch(0).size(); }));
    EXPECT_TRUE(socket.readAll().startsWith("ICY 200 OK\r\n" + QByteArray::fromHex("D300133ED0")));
}

TEST(SimulatedCaster, RelaysGivenBytesAndKeepsSentences) {
    Caster caster({.period = {}});
    QTcpSocket socket;
    Ask(socket, caster, "/NEAREST");
    // The sentence comes in two writes with a wait between them, so the caster has to join the
    // parts. It keeps the result without the line end.
    socket.write("$GNGGA,1");
    ASSERT_TRUE(Eventually([&] { return caster.ClientCount() == 1; }));
    socket.write("23*00\r\n");
    ASSERT_TRUE(Eventually([&] { return !caster.Sentences().empty(); }));
    EXPECT_EQ(caster.Sentences().front(), "$GNGGA,123*00");

    caster.Send("mine");
    // The acceptance line takes 12 bytes with its line break and "mine" takes 4.
    ASSERT_TRUE(Eventually([&] { return socket.bytesAvailable() >= 16; }));
    // Cuts the connection, so that ReadToEnd can prove nothing else was sent.
    caster.SetFault(Fault::LinkLost);
    EXPECT_EQ(ReadToEnd(socket), "ICY 200 OK\r\nmine");
}

TEST(SimulatedCaster, TurnsAwayAWrongPasswordAndAnUnknownMountPoint) {
    const Caster caster;
    QTcpSocket intruder;
    Ask(intruder, caster, "/RTCM32", "demo:guess");
    EXPECT_EQ(ReadToEnd(intruder), "HTTP/1.0 401 Unauthorized\r\n");

    // A path without a mount point and an unknown one get the same answer: the table, and then a
    // closed connection.
    for (const char* path : {"/", "/UNKNOWN"}) {
        QTcpSocket socket;
        Ask(socket, caster, path);
        const QByteArray table = ReadToEnd(socket);
        EXPECT_TRUE(table.startsWith("SOURCETABLE 200 OK\r\n") && table.endsWith("\nENDSOURCETABLE\r\n"));
        EXPECT_EQ(table.count("\nSTR;"), 3);
    }
}

TEST(SimulatedCaster, CanPlayANetworkCasterThatWaitsForThePosition) {
    for (const auto& [fault, status] :
         {std::pair(Fault::PositionFirst, "ICY 200 OK"), std::pair(Fault::StatusBlank, "ICY 200 OK ")}) {
        SCOPED_TRACE(status);
        Caster caster({.period = {}});
        caster.SetFault(fault);
        QTcpSocket socket;
        Ask(socket, caster, "/VRS_MSM4");
        ASSERT_TRUE(Eventually([&] { return caster.ClientCount() == 1; }));
        // Sent to a client that has not yet given its position, so it must be dropped and not kept
        // for later.
        caster.Send("early");
        socket.write("$GNGGA,120000.00,4722.8,N,00832.4,E,1,12,0.9,408.0,M,47.3,M,,*6F\r\n");
        ASSERT_TRUE(Eventually([&] { return !caster.Sentences().empty(); }));
        caster.Send("late");
        // In both cases no line break follows the status, so the corrections touch it: "ICY 200
        // OKlate", or with one blank between.
        const QByteArray expected = status + QByteArray("late");
        ASSERT_TRUE(Eventually([&] { return socket.bytesAvailable() >= expected.size(); }));
        EXPECT_EQ(socket.readAll(), expected);
    }
}

TEST(SimulatedCaster, CanKeepATableOpenWithoutItsEndMark) {
    Caster caster;
    caster.SetFault(Fault::TableUnended);
    QTcpSocket socket;
    Ask(socket, caster, "/");
    // Peeks, so that the whole table is still there for the read below.
    ASSERT_TRUE(Eventually([&] { return socket.peek(1 << 20).count("\nSTR;") == 3; }));
    EXPECT_FALSE(socket.readAll().contains("ENDSOURCETABLE"));
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
}

/// Keeps what arrives in the pieces that the caster's pauses part.
struct PieceReader {
    // Has to be made before the request is sent, or the first piece could be missed. The
    // connection holds this object's address, so it must not be copied or moved.
    explicit PieceReader(QTcpSocket& socket) {
        clock.start();
        QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
            // Reads at 10, 60 and 250 ms give two pieces: 50 ms is too short a gap to part them,
            // 190 ms is not.
            if (pieces.isEmpty() || clock.elapsed() - lastRead > 100)
                pieces.append(QByteArray());
            pieces.last() += socket.readAll();
            lastRead = clock.elapsed();
        });
    }

    QByteArray Whole() const { return pieces.join(); }

    QByteArrayList pieces;
    QElapsedTimer clock;
    qint64 lastRead = 0;
};

TEST(SimulatedCaster, CanCutItsAcceptanceWithPauses) {
    const QByteArray headers = "Server: quorvel-sim\r\nContent-Type: gnss/data\r\n\r\n";
    // The first epoch goes out with the acceptance even though the period is empty, so it belongs
    // to the expected pieces.
    const QByteArray corrections = RtcmEpoch(0);
    const struct {
        Fault fault;
        QByteArrayList pieces;
    } rows[] = {
        {Fault::StatusSplit, {"ICY 20", "0 OK\r\n" + corrections}},
        {Fault::BreakLate, {"HTTP/1.1 200 OK", "\r\n" + headers + corrections}},
        {Fault::BreakSplit, {"HTTP/1.1 200 OK", "\r", "\n" + headers + corrections}},
        {Fault::StatusUnbroken, {"ICY 200 OK" + corrections}},
    };
    for (const auto& [fault, pieces] : rows) {
        SCOPED_TRACE(pieces.first().left(15).toStdString());
        Caster caster({.period = {}});
        caster.SetFault(fault);
        QTcpSocket socket;
        const PieceReader reader(socket);
        Ask(socket, caster, "/RTCM32");
        ASSERT_TRUE(Eventually([&] { return !reader.pieces.isEmpty(); }));
        // The first piece is here and the rest still to come, so these bytes fall into a pause and
        // must never arrive. An acceptance in one piece has no such pause.
        if (pieces.size() > 1)
            caster.Send("early");
        ASSERT_TRUE(Eventually([&] { return reader.Whole().size() == pieces.join().size(); }));
        EXPECT_EQ(reader.pieces, pieces);

        // The caster counts the client once its acceptance is complete, and only from then on does
        // Send reach it.
        ASSERT_TRUE(Eventually([&] { return caster.ClientCount() == 1; }));
        caster.Send("mine");
        ASSERT_TRUE(Eventually([&] { return reader.Whole().endsWith("mine"); }));
        EXPECT_EQ(reader.Whole(), pieces.join() + "mine") << "nothing goes out before the acceptance is whole";
    }
}

TEST(SimulatedCaster, CanSendItsTableSlowly) {
    const Caster plain;
    QTcpSocket whole;
    Ask(whole, plain, "/");
    const QByteArray table = ReadToEnd(whole);

    Caster caster;
    caster.SetFault(Fault::TableSlow);
    QTcpSocket socket;
    const PieceReader reader(socket);
    Ask(socket, caster, "/");
    ASSERT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    // The table names the caster's port, which differs between the two, so it is swapped before
    // comparing.
    EXPECT_EQ(reader.Whole(),
              QByteArray(table).replace(QByteArray::number(plain.Port()), QByteArray::number(caster.Port())));
    ASSERT_EQ(reader.pieces.size(), 4);
    EXPECT_TRUE(reader.pieces[0].startsWith("SOURCETABLE 200 OK\r\nServer: "));
    // The third piece breaks off inside a mount point's record, so a reader that parses piece by
    // piece would get half a line.
    EXPECT_TRUE(reader.pieces[2].endsWith("\nSTR;NE"));
    EXPECT_TRUE(reader.pieces[3].contains("\nSTR;VRS_MSM4;"));
    EXPECT_TRUE(reader.pieces[3].endsWith("\nENDSOURCETABLE\r\n"));
}

TEST(SimulatedCaster, CanQuoteTheRequestAndThePasswordInARefusalCutInsideEach) {
    Caster caster;
    caster.SetFault(Fault::RefusalQuoting);
    QTcpSocket socket;
    const PieceReader reader(socket);
    Ask(socket, caster, "/RTCM32");
    ASSERT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));

    // The login has 20 characters in base64 and the password 12, so the cuts fall after the 10th
    // and the 6th. No single piece holds either of them whole.
    const QByteArray login = QByteArray("demo:field-day").toBase64();
    const QByteArray password = QByteArray("field-day").toBase64();
    EXPECT_TRUE(reader.Whole().startsWith("HTTP/1.1 401 Unauthorized\r\n"));
    EXPECT_TRUE(reader.Whole().contains("\r\nGET /RTCM32 HTTP/1.1\r\nAuthorization: Basic " + login + "\r\n"));
    EXPECT_TRUE(reader.Whole().endsWith("\r\nwith pw=" + password + "\r\n"));
    ASSERT_EQ(reader.pieces.size(), 3);
    EXPECT_TRUE(reader.pieces[0].endsWith(" " + login.first(login.size() / 2)));
    EXPECT_TRUE(reader.pieces[1].startsWith(login.sliced(login.size() / 2) + "\r\n"));
    EXPECT_TRUE(reader.pieces[1].endsWith("pw=" + password.first(password.size() / 2)));
    EXPECT_EQ(caster.ClientCount(), 0);
}

TEST(SimulatedCaster, CanRefuseInOtherWordsAndStayConnected) {
    Caster caster;
    caster.SetFault(Fault::RefusalWorded);
    QTcpSocket socket;
    Ask(socket, caster, "/RTCM32");
    for (int refusal = 1; refusal <= 2; ++refusal) {
        // 35 is the length of the refusal, which has no line break to wait for.
        ASSERT_TRUE(Eventually([&] { return socket.bytesAvailable() >= 35; })) << refusal;
        EXPECT_EQ(socket.readAll(), "HTTP/1.0 401 Authorization Required");
        EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
        // Asks again over the same connection, this time without a login. The second refusal shows
        // that the caster still listens after the first.
        if (refusal == 1)
            socket.write("GET /RTCM32 HTTP/1.1\r\n\r\n");
    }
    EXPECT_EQ(caster.Requests().size(), 2u);
}

} // namespace
} // namespace Simulator::Probes
