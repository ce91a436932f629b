#pragma once

#include <QSslServer>

#include <memory>
#include <optional>
#include <vector>

namespace Testing {

/// A loopback server that answers with exactly the bytes that a test gives it, however wrong they are.
class RawHttpServer {
public:
    enum class Security { Plain, SelfSigned };

    struct Request {
        QByteArray head;
        QByteArray body;
        QTcpSocket* socket = nullptr; ///< Stays valid as long as the server.
    };

    explicit RawHttpServer(Security security = Security::Plain);

    /// Every whole request so far.
    std::vector<Request> requests;

    QString Url(const QString& path = "/") const;
    const QSslCertificate& Certificate() const { return _certificate; }

    /// From now on answers every request with `bytes` and closes. Until then requests are left waiting.
    void AnswerWith(QByteArray bytes) { _answer = std::move(bytes); }

    /// A well-formed reply. Each of `headers` ends in CR LF.
    static QByteArray Reply(const QByteArray& body, int status = 200, const QByteArray& headers = {});

private:
    void Serve(QTcpSocket* socket);

    QSslCertificate _certificate;
    std::optional<QByteArray> _answer;
    std::unique_ptr<QTcpServer> _server;
};

} // namespace Testing
