#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>

class QIODevice;
#include <memory>

namespace Engine {

using HttpHeaders = std::map<QString, QString>;

inline bool IsWebUrl(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

struct HttpRequest {
    QString method = "GET";
    QString url; ///< http or https, its query values already percent-encoded.
    HttpHeaders headers;
    QByteArray body;

    /// For the whole exchange. Without one (0) it may take any time, but fails after a minute without progress.
    double timeoutSeconds = 0;

    /// Without a time-out: how long the peer may think once the whole body has gone out, where that is longer than the
    /// minute. For a peer that checks what it was sent before it answers.
    double answerSeconds = 0;

    /// For a command that must not run twice: it fails, and is not repeated, when the peer closes without a reply.
    bool sendOnce = false;

    /// Where the reply's body goes instead of into memory. The file is replaced only by a whole, successful reply.
    QString filePath;

    /// Without a file: the most bytes of the reply's body that are taken. A longer one fails as soon as that shows,
    /// before more of it is read. 0: as many as the transport keeps in memory.
    qsizetype largestBody = 0;

    /// May refuse a download by the reply's headers (names in lower case) and first bytes, before it replaces
    /// `filePath`.
    std::function<bool(const HttpHeaders& headers, const QByteArray& head)> acceptFile;

    /// For a download whose reply has no length, chunked or ended by its close, where only the bytes themselves can say
    /// whether they are all: reads them from the start. Without it such a reply fails, as it may have been cut.
    std::function<bool(QIODevice& file)> provesWhole;

    /// From 0 to 1: of the request's body when it has one, else of the reply's.
    std::function<void(float fraction)> onProgress;
};

enum class HttpFailure {
    None,
    Connection, ///< Also a bad URL, an untrusted certificate and a reply cut short.
    Timeout,
    Status,   ///< 400 or above.
    Content,  ///< The reply could not be stored, or was refused.
    TooLarge, ///< The reply's body has more bytes than the request takes, or than memory holds.
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    QString error;
    int status = 0;
    HttpHeaders headers; ///< Names in lower case.
    QByteArray body;

    bool Succeeded() const { return failure == HttpFailure::None; }
};

/// Carries requests, on the main thread. The real one is NetworkTransport; tests may put a scripted one in its place.
class HttpTransport {
public:
    struct Observer {
        std::function<void()> onActivity; ///< Bytes went out or came in.
        std::function<void(HttpResponse)> onFinished;
        std::function<void()> onSent; ///< The last byte of the request's body went out.
    };

    /// Destroying one aborts it, also from inside its observer.
    class Exchange {
    public:
        virtual ~Exchange() = default;
    };

    virtual ~HttpTransport() = default;

    /// Never calls the observer before it has returned. Time-outs are not the transport's concern.
    virtual std::unique_ptr<Exchange> Start(const HttpRequest& request, Observer observer) = 0;
};

} // namespace Engine
