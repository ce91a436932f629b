/*
 * Listens on a free loopback port, gathers each connection's bytes until a whole request is there,
 * records it, and then sends the canned answer if one is set. Everything runs from Qt signals, so
 * a test has to keep the event loop turning. The certificate, when there is one, also decides
 * which scheme the URL gets.
 */
#include "tests/support/RawHttpServer.h"

#include "Scripts/Common/Utils.h"
#include "engine/core/Error.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSslKey>

namespace Testing {
namespace {

// Both the key and the certificate go to standard output, so one PEM text yields the two and no
// file is left behind.
QSslConfiguration MakeSelfSigned() {
    const auto made = Quorvel::Utils::ExecuteCommand(
        "openssl", "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - -out - -days 2 "
                   "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    const QByteArray pem = made.stdout_.toUtf8();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // This also catches a failed command, since its output then holds no key to read.
    if (configuration.privateKey().isNull())
        throw Engine::Error("No certificate was made: " + made.ToString());
    return configuration;
}

// Without the header the capture is empty and converts to 0, so such a request is whole as soon as
// its head has ended.
qsizetype ContentLength(const QByteArray& head) {
    static const QRegularExpression header(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    return header.match(QString(head)).captured(1).toLongLong();
}

} // namespace

RawHttpServer::RawHttpServer(Security security) : _server(std::make_unique<QTcpServer>()) {
    if (security == Security::SelfSigned) {
        auto secure = std::make_unique<QSslServer>();
        secure->setSslConfiguration(MakeSelfSigned());
        _certificate = secure->sslConfiguration().localCertificate();
        // The TLS server has to replace the plain one before the proxy, the port and the signal
        // are set below, as those belong to the server object.
        _server = std::move(secure);
    }
    _server->setProxy(QNetworkProxy::NoProxy);
    if (!_server->listen(QHostAddress::LocalHost))
        throw Engine::Error(_server->errorString());
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable,
                     [this] { Serve(_server->nextPendingConnection()); });
}

QString RawHttpServer::Url(const QString& path) const {
    return Engine::Format("{0}://127.0.0.1:{1}{2}", _certificate.isNull() ? "http" : "https", _server->serverPort(),
                          path);
}

QByteArray RawHttpServer::Reply(const QByteArray& body, int status, const QByteArray& headers) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}

void RawHttpServer::Serve(QTcpSocket* socket) {
    // `received` lives in the mutable lambda, so each connection has its own buffer, which
    // outlasts single reads.
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        // A missing blank line gives -1 + 4 = 3, which is below 4 and means waiting for more.
        // Found at 60, the head is 64 bytes, and with a content length of 10 the request is whole
        // at 74.
        const qsizetype headSize = received.indexOf("\r\n\r\n") + 4;
        if (headSize < 4 || received.size() < headSize + ContentLength(received.first(headSize)))
            return;
        requests.push_back({received.first(headSize), received.sliced(headSize), socket});
        received.clear();
        if (_answer) {
            socket->write(*_answer);
            socket->disconnectFromHost();
        }
    });
}

} // namespace Testing
