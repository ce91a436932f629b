#include "engine/network/SocketTransport.h"

#include "engine/core/Error.h"

#include <QNetworkProxy>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QThread>
#include <QWebSocket>

#include <openssl/crypto.h>

namespace Engine {
namespace {

/// The part of a connection that lives on its thread.
class SocketWorker final : public QObject {
public:
    explicit SocketWorker(LinkTransport::Observer observer) : _observer(std::move(observer)) {}

    /// Runs on the connection's thread as it ends.
    ~SocketWorker() override {
        if (_socket)
            _socket->disconnect(this);
        _socket.reset();
        // QWebSocket makes TLS contexts even for ws://, which leaves OpenSSL's errors in this thread's state. OpenSSL
        // frees that state only as the system ends the thread, after QThread::wait has returned: a process that exits
        // then never frees it.
        OPENSSL_thread_stop();
    }

    void Open(const QUrl& url) {
        _socket = std::make_unique<QWebSocket>();
        _socket->setProxy(QNetworkProxy::NoProxy);
        _socket->setMaxAllowedIncomingFrameSize(SocketTransport::MaxMessageBytes);
        _socket->setMaxAllowedIncomingMessageSize(SocketTransport::MaxMessageBytes);
        connect(_socket.get(), &QWebSocket::connected, this, &SocketWorker::OnOpened);
        connect(_socket.get(), &QWebSocket::textMessageReceived, this, &SocketWorker::OnText);
        connect(_socket.get(), &QWebSocket::disconnected, this, _observer.onClosed);
        connect(_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, _observer.onClosed);
        _socket->open(url);
    }

    void Send(const QString& text) {
        if (_socket->isValid())
            _socket->sendTextMessage(text);
    }

    void Ping() {
        if (_socket->isValid())
            _socket->ping();
    }

private:
    void OnOpened() {
        // QWebSocket tells only of whole frames, and a large one can take long over a weak signal.
        if (const auto* stream = _socket->findChild<QTcpSocket*>())
            connect(stream, &QTcpSocket::readyRead, this, _observer.onActivity);
        _observer.onActivity();
        _observer.onOpened();
    }

    void OnText(const QString& text) const {
        if (thread()->isInterruptionRequested())
            return;
        RunLogged([&] {
            QStringEncoder toUtf8(QStringEncoder::Utf8);
            QByteArray utf8(toUtf8.requiredSpace(text.size()) + LinkTransport::TextSpare, Qt::Uninitialized);
            utf8.truncate(toUtf8.appendToBuffer(utf8.data(), text) - utf8.data());
            _observer.onText(utf8);
        });
    }

    LinkTransport::Observer _observer;
    std::unique_ptr<QWebSocket> _socket;
};

class ThreadedWebSocket final : public LinkTransport::WebSocket {
public:
    ThreadedWebSocket(const QUrl& url, LinkTransport::Observer observer)
        : _worker(new SocketWorker(std::move(observer))) {
        _thread.setObjectName("websocket");
        _worker->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _worker, &QObject::deleteLater);
        _thread.start();
        Post([url](SocketWorker& worker) { worker.Open(url); });
    }

    /// The thread never blocks on the network, so this waits for one frame's decoding at most.
    ~ThreadedWebSocket() override {
        _thread.requestInterruption();
        _thread.quit();
        _thread.wait();
    }

    void Send(const QString& text) override {
        Post([text](SocketWorker& worker) { worker.Send(text); });
    }

    void Ping() override { Post(&SocketWorker::Ping); }

private:
    void Post(std::function<void(SocketWorker&)> action) {
        QMetaObject::invokeMethod(_worker, [worker = _worker, action = std::move(action)] { action(*worker); });
    }

    QThread _thread;
    SocketWorker* _worker; ///< Deleted on its thread, as that ends.
};

class TcpProbe final : public LinkTransport::Probe {
public:
    TcpProbe(const QString& host, int port) {
        _socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&_socket, &QTcpSocket::connected, [this] { _answered = true; });
        _socket.connectToHost(host, static_cast<quint16>(port));
    }

    bool HasAnswered() const override { return _answered; }

private:
    bool _answered = false;
    QTcpSocket _socket;
};

} // namespace

std::unique_ptr<LinkTransport::WebSocket> SocketTransport::Connect(const QString& url, Observer observer) {
    return std::make_unique<ThreadedWebSocket>(QUrl(url), std::move(observer));
}

std::unique_ptr<LinkTransport::Probe> SocketTransport::Ping(const QString& host, int port) {
    return std::make_unique<TcpProbe>(host, port);
}

} // namespace Engine
