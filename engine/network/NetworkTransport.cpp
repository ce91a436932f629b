#include "engine/network/NetworkTransport.h"

#include "engine/core/Error.h"
#include "engine/core/PartialFile.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

constexpr int FirstErrorStatus = 400;

class DirectToLocalHosts final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (NetworkTransport::BypassesProxy(query.peerHostName()))
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

std::unique_ptr<QNetworkAccessManager> MakeManager() {
    auto manager = std::make_unique<QNetworkAccessManager>();
    manager->setProxyFactory(new DirectToLocalHosts);
    return manager;
}

/// Qt sends a request again when the peer closes without a reply, unless it cannot rewind the body.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }

    qint64 writeData(const char* /*data*/, qint64 /*maxSize*/) override { return -1; }

private:
    QByteArray _bytes;
};

class NetworkExchange final : public HttpTransport::Exchange {
public:
    NetworkExchange(QNetworkAccessManager& manager, HttpRequest request, HttpTransport::Observer observer)
        : _request(std::move(request)), _observer(std::move(observer)) {
        const QUrl url(_request.url);
        if (IsWebUrl(url))
            Send(manager, url);
        else
            QTimer::singleShot(0, &_context, [this] { Finish(HttpFailure::Connection, "Not an http or https URL"); });
    }

    ~NetworkExchange() override {
        if (!_reply)
            return;
        _reply->disconnect(&_context);
        // Both later, as this may be inside one of the reply's own signals.
        QMetaObject::invokeMethod(_reply, &QNetworkReply::abort, Qt::QueuedConnection);
        _reply->deleteLater();
    }

private:
    void Send(QNetworkAccessManager& manager, const QUrl& url) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        if (!_request.filePath.isEmpty()) {
            _file.emplace(_request.filePath);
            // Qt leaves an encoding that it was not asked for undecoded, so the bytes counted are the bytes sent.
            request.setRawHeader("Accept-Encoding", "identity");
        }
        for (const auto& [name, value] : _request.headers)
            request.setRawHeader(name.toUtf8(), value.toUtf8());
        if (_request.body.isEmpty() && _request.method == "POST")
            request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        if (_request.sendOnce)
            SendOnce(manager, request);
        else if (_request.body.isEmpty())
            _reply = manager.sendCustomRequest(request, _request.method.toUtf8());
        else
            _reply = manager.sendCustomRequest(request, _request.method.toUtf8(), _request.body);

        const auto progress =
            _request.body.isEmpty() ? &QNetworkReply::downloadProgress : &QNetworkReply::uploadProgress;
        QObject::connect(_reply, progress, &_context, [this](qint64 done, qint64 total) { OnProgress(done, total); });
        QObject::connect(_reply, &QNetworkReply::metaDataChanged, &_context, [this] { OnHead(); });
        QObject::connect(_reply, &QNetworkReply::readyRead, &_context, [this] { OnData(); });
        QObject::connect(_reply, &QNetworkReply::finished, &_context, [this] { OnFinished(); });
    }

    /// On a connection of its own: a kept one may have gone stale, or be busy with downloads.
    void SendOnce(QObject& parent, const QNetworkRequest& request) {
        QNetworkAccessManager* manager = MakeManager().release();
        manager->setParent(&parent);
        auto* body = new OneShotBody(_request.body);
        _reply = manager->sendCustomRequest(request, _request.method.toUtf8(), body);
        body->setParent(_reply);
        QObject::connect(_reply, &QObject::destroyed, manager, &QObject::deleteLater);
    }

    void OnProgress(qint64 done, qint64 total) {
        _observer.onActivity();
        if (!_request.body.isEmpty() && total > 0 && done == total && _observer.onSent)
            std::exchange(_observer.onSent, nullptr)();
        if (total <= 0 || !_request.onProgress || Status() >= FirstErrorStatus)
            return;
        const auto fraction = static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
        RunLogged([report = _request.onProgress, fraction] { report(std::min(fraction, 1.0F)); });
    }

    qsizetype LargestBody() const {
        const qsizetype most = NetworkTransport::MaxBodyBytes;
        return _request.largestBody > 0 ? std::min(_request.largestBody, most) : most;
    }

    /// A reply that says that it is too large is refused before its body is read.
    void OnHead() {
        const qint64 length = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!_file && length > LargestBody())
            Finish(HttpFailure::TooLarge,
                   QString("The reply's %1 bytes are more than the %2 taken").arg(length).arg(LargestBody()));
    }

    void OnData() {
        _observer.onActivity();
        const QByteArray bytes = _reply->readAll();
        _received += bytes.size();
        if (_file) {
            if (!_file->Append(bytes))
                Finish(HttpFailure::Content, _file->ErrorText());
        } else if (_body.append(bytes).size() > LargestBody()) {
            _body.clear();
            Finish(HttpFailure::TooLarge, QString("The reply has more than the %1 bytes taken").arg(LargestBody()));
        }
    }

    void OnFinished() {
        if (Status() >= FirstErrorStatus)
            Finish(HttpFailure::Status, QString("HTTP status %1").arg(Status()));
        else if (_reply->error() != QNetworkReply::NoError)
            Finish(HttpFailure::Connection, _reply->errorString());
        else if (IsCutShort())
            Finish(HttpFailure::Connection, "The reply was cut short");
        else if (_file && _request.acceptFile && !_request.acceptFile(Headers(), _file->Head()))
            Finish(HttpFailure::Content, "The reply is not the file that was asked for");
        else if (_file && IsEndUnproven() && !(_request.provesWhole && _file->Holds(_request.provesWhole)))
            Finish(HttpFailure::Connection, "The reply has no length, and its bytes do not show that they are all");
        else if (_file && !_file->Commit())
            Finish(HttpFailure::Content, _file->ErrorText());
        else
            Finish(HttpFailure::None, {});
    }

    /// Qt 6.4 reports no error when the close comes together with the last bytes. The length is of the bytes sent,
    /// which a file download counts, but not a reply in memory that Qt has decoded.
    bool IsCutShort() const {
        return (_file || !_reply->hasRawHeader("Content-Encoding")) &&
               _received < _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    }

    /// Whether the reply may have ended only by the close of its connection, as one that was cut would. Qt 6.4 takes a
    /// chunked reply for whole when the close comes with its last bytes, even without the chunk that ends it.
    bool IsEndUnproven() const {
        return !_reply->hasRawHeader("Content-Length") &&
               !_reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    }

    int Status() const { return _reply ? _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0; }

    HttpHeaders Headers() const {
        HttpHeaders headers;
        for (const auto& [name, value] : _reply->rawHeaderPairs())
            headers[name.toLower()] = value;
        return headers;
    }

    /// The observer may destroy this exchange, so nothing may follow a call of this.
    void Finish(HttpFailure failure, const QString& error) {
        HttpResponse response{.failure = failure, .error = error, .status = Status(), .body = std::move(_body)};
        if (_reply) {
            _reply->disconnect(&_context);
            response.headers = Headers();
        }
        _file.reset();
        std::exchange(_observer.onFinished, nullptr)(std::move(response));
    }

    HttpRequest _request;
    HttpTransport::Observer _observer;
    QNetworkReply* _reply = nullptr;
    std::optional<PartialFile> _file;
    QByteArray _body;
    qint64 _received = 0;
    QObject _context;
};

} // namespace

NetworkTransport::NetworkTransport() : _manager(MakeManager()) {}

NetworkTransport::~NetworkTransport() = default;

bool NetworkTransport::BypassesProxy(const QString& host) {
    return !QHostAddress(host).isNull() || !host.contains('.') || host.endsWith(".local");
}

std::unique_ptr<HttpTransport::Exchange> NetworkTransport::Start(const HttpRequest& request, Observer observer) {
    return std::make_unique<NetworkExchange>(*_manager, request, std::move(observer));
}

} // namespace Engine
