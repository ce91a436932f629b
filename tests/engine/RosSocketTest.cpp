/*
 * Tests the socket against a bare TCP peer that speaks just as much WebSocket as a test writes,
 * and once against the simulated scanner. Handlers count openings, closings and received bytes in
 * the fixture. Await lets network events run while the engine's clock stands still, and Advance
 * moves that clock, so silence is counted only where a test wants it.
 */
#include "engine/ros/RosSocket.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/network/SocketTransport.h"
#include "simulator/Scanner.h"
#include "tests/support/TestRuntime.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

namespace Engine::Ros {
namespace {

class RosSocketTest : public testing::Test, public Testing::TestRuntime {
protected:
    // Listening without a port number takes a free one, which serverPort() reports later.
    RosSocketTest() : TestRuntime(Testing::Network::Loopback) { _server.listen(QHostAddress::LocalHost); }

    // emplace destroys the socket held before, then starts the new connection.
    void Connect(int port) {
        socket.emplace(Format("ws://127.0.0.1:{0}", port),
                       RosSocket::Handlers{[this] { ++opened; }, [this] { ++closed; }});
    }

    /// To a peer that says nothing unless the test does.
    QTcpSocket& ConnectToBarePeer() {
        // The returned socket belongs to the server, so the reference stays valid after the
        // connection closes.
        Connect(_server.serverPort());
        EXPECT_TRUE(_server.waitForNewConnection(60'000));
        return *_server.nextPendingConnection();
    }

    /// The same after the handshake, with "/text" subscribed. It answers no ping.
    QTcpSocket& OpenBarePeer() {
        QTcpSocket& peer = ConnectToBarePeer();
        QByteArray request;
        // The request may arrive in pieces, so it is read up to the blank line that ends its
        // headers.
        while (!request.endsWith("\r\n\r\n") && peer.waitForReadyRead(60'000))
            request += peer.readAll();
        const QString key = QRegularExpression("Sec-WebSocket-Key: (\\S+)").match(request).captured(1);
        // WebSocket clients accept the handshake only with this digest of the key they sent, so it
        // has to be computed for each connection.
        const QByteArray accept =
            QCryptographicHash::hash(key.toLatin1() + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1);
        peer.write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " +
                   accept.toBase64() + "\r\n\r\n");
        EXPECT_TRUE(Await([this] { return opened == 1; }));
        socket->Subscribe<String>("/text", [this](const String& text) { received += text.data.size(); }, {});
        return peer;
    }

    // 81 marks a final text frame, and 7f says that the length follows as eight bytes, most
    // significant first, from offset 2. The head is ten bytes long in all.
    static QByteArray FrameHead(qint64 payloadSize) {
        QByteArray head = QByteArray::fromHex("817f0000000000000000");
        qToBigEndian(payloadSize, head.data() + 2);
        return head;
    }

    // Pads the text with "x" up to three bytes before the end, leaving room for the closing quote
    // and braces. The start has 47 bytes, so a payload of 100,000 carries 99,950 of data. Sizes
    // below 50 would not match the head.
    static QByteArray TextFrame(qsizetype payloadSize) {
        const QByteArray start = R"({"op":"publish","topic":"/text","msg":{"data":")";
        return FrameHead(payloadSize) + start.leftJustified(payloadSize - 3, 'x') + R"("}})";
    }

    /// Waits with the engine's clock standing still, so that no silence is counted.
    static bool Await(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(120'000);
        while (!condition() && !deadline.hasExpired()) {
            // A loop of one millisecond lets Qt deliver socket events between two looks at the
            // condition.
            QEventLoop loop;
            QTimer::singleShot(1, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return condition();
    }

    std::atomic<int> opened = 0;
    std::atomic<int> closed = 0;
    std::atomic<qsizetype> received = 0;
    std::optional<RosSocket> socket;

private:
    QTcpServer _server;
};

TEST_F(RosSocketTest, ClosesAfterTenSilentSeconds) {
    OpenBarePeer();
    // Ten seconds are still allowed; the eleventh closes the socket.
    Advance(10);
    EXPECT_EQ(closed, 0);
    Advance(1);
    EXPECT_EQ(closed, 1);
    EXPECT_THROW(socket->Advertise("/late", String::TypeName), Error);
}

TEST_F(RosSocketTest, HearsBytesThatMakeNoMessage) {
    std::atomic<int> heard = 0;
    const auto ignore = [](auto...) {};
    const Simulator::Scanner scanner;
    const auto webSocket = LinkTransport::Current().Connect(Format("ws://127.0.0.1:{0}", scanner.BridgePort()),
                                                            {[this] { ++opened; }, [&] { ++heard; }, ignore, ignore});
    ASSERT_TRUE(Await([this] { return opened == 1; }));

    // The handshake may already have been counted, so only an increase after the ping proves that
    // its answer was heard.
    const int before = heard;
    webSocket->Ping();
    EXPECT_TRUE(Await([&] { return heard > before; }));
}

TEST_F(RosSocketTest, TakesAFrameOf64MegabytesAndClosesAtALargerOne) {
    QTcpSocket& peer = OpenBarePeer();
    peer.write(TextFrame(SocketTransport::MaxMessageBytes));
    ASSERT_TRUE(Await([this] { return received > 0; }));
    EXPECT_EQ(closed, 0);

    // Only the head and one byte are sent, so the socket has to close on the announced length
    // without waiting for the payload.
    peer.write(FrameHead(SocketTransport::MaxMessageBytes + 1) + "{");
    EXPECT_TRUE(Await([this] { return closed == 1; }));
}

TEST_F(RosSocketTest, GoesWithoutAWordWhileItsConnectHangsOrFramesFloodIn) {
    // The peer leaves the handshake unanswered, so the socket is destroyed while still connecting.
    ConnectToBarePeer();
    socket.reset();

    QTcpSocket& peer = OpenBarePeer();
    // 500 frames make 50 MB, so many are still on their way when the socket is destroyed after the
    // first ones.
    peer.write(TextFrame(100'000).repeated(500));
    ASSERT_TRUE(Await([this] { return received > 0; }));
    socket.reset();
    const qsizetype atTheEnd = received;
    EXPECT_TRUE(Await([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    // No handler may run once reset has returned: neither the bytes received nor the closings may
    // grow, even while the connection ends.
    EXPECT_EQ(received, atTheEnd);
    EXPECT_EQ(closed, 0);
}

TEST_F(RosSocketTest, ReportsAConnectThatFails) {
    // A URL that can't be parsed is reported through the closing handler, not by an exception from
    // the constructor.
    socket.emplace("ws://not an address:1", RosSocket::Handlers{[this] { ++opened; }, [this] { ++closed; }});
    EXPECT_TRUE(Await([this] { return closed == 1; }));

    ConnectToBarePeer().abort();
    EXPECT_TRUE(Await([this] { return closed == 2; }));
    EXPECT_EQ(opened, 0);
}

} // namespace
} // namespace Engine::Ros
