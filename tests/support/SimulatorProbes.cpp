/*
 * Gives simulator tests simple HTTP calls and a websocket client that wait by running the event
 * loop, so a simulator on the same thread can answer meanwhile. The client subscribes as it is
 * built and files each incoming message under its topic. A ping and its pong serve as the barrier
 * that shows earlier traffic has been dealt with.
 */
#include "tests/support/SimulatorProbes.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

namespace Simulator::Probes {
namespace {

Response Fetch(const QByteArray& method, quint16 port, const QByteArray& target, const QByteArray& body,
               const QByteArray& contentType) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port) + target));
    request.setRawHeader("Content-Type", contentType);
    // Any method other than "GET" is sent as a POST.
    QNetworkReply* reply = method == "GET" ? network.get(request) : network.post(request, body);
    EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
    // Qt 6.4 sometimes reports no error for a body that was cut short.
    const bool isShort = reply->bytesAvailable() < reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // The bytes are copied out here, because the reply belongs to `network` and goes with it on
    // return.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            isShort || reply->error() != QNetworkReply::NoError};
}

} // namespace

bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 60'000);
}

Response Get(quint16 port, const QByteArray& target) {
    return Fetch("GET", port, target, {}, "application/json");
}

Response Post(quint16 port, const QByteArray& target, const QByteArray& body, const QByteArray& contentType) {
    return Fetch("POST", port, target, body, contentType);
}

Bridge::Bridge(Scanner& scanner, const QStringList& topics) : _scanner(scanner) {
    // The handlers are connected before the socket opens, so no early message is missed.
    QObject::connect(&socket, &QWebSocket::pong, [this] { ++pongs; });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        frames += text;
        const Json frame = ParseJson(text.toUtf8());
        messages[TextMember(frame, "topic")].push_back(Member(frame, "msg"));
    });
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(scanner.BridgePort())));
    // Subscriptions can be sent only on an open connection. The flush afterwards makes sure that
    // they have taken effect before a test goes on.
    EXPECT_TRUE(Eventually([this] { return socket.state() == QAbstractSocket::ConnectedState; }));
    for (const QString& topic : topics)
        Send(QString(R"({"op":"subscribe","topic":"%1","throttle_rate":0})").arg(topic));
    Flush();
}

void Bridge::Flush() {
    // Compared with the count so far, as earlier pongs would otherwise end the wait at once.
    const int before = pongs;
    socket.ping();
    EXPECT_TRUE(Eventually([&] { return pongs > before; }));
}

Json Bridge::Status() {
    // Any change publishes a status at once, also one that changes nothing.
    _scanner.SetFault(Fault::StatusMissing, false);
    Flush();
    // Takes the newest status. `at` throws if "/system_info" was not among the subscribed topics
    // and so has no messages.
    return ParseJson(TextMember(messages.at("/system_info").back(), "data").toUtf8());
}

// Each check provokes and awaits a fresh status, so this does not depend on the scanner publishing
// by itself. A pointer to a missing member throws.
bool Bridge::StatusBecomes(const char* pointer, const Json& value) {
    return Eventually([&] { return Status().at(Json::json_pointer(pointer)) == value; });
}

} // namespace Simulator::Probes
