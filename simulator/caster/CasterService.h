#pragma once

#include "simulator/Caster.h"
#include "simulator/net/History.h"
#include "simulator/net/Listener.h"

#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace Simulator {

/// What `Caster` runs on its thread.
class CasterService {
public:
    explicit CasterService(const CasterOptions& options);

    quint16 Port() const { return _listener.Port(); }
    void SetFault(Fault fault, bool on);
    void Send(const QByteArray& bytes);
    int ClientCount() const;

    History<HttpRequest> requests;
    History<QByteArray> sentences;

private:
    struct Client {
        QByteArray input;
        bool isReplying = false; ///< What the client sends meanwhile waits.
        bool loggedIn = false;
        bool awaitsPosition = false;

        bool IsStreaming() const { return loggedIn && !awaitsPosition; }
    };

    /// Bytes that go out on their own, after a pause.
    struct Piece {
        std::chrono::milliseconds pause{0};
        QByteArray bytes;
    };

    struct Reply {
        enum class Then { Close, KeepOpen, Stream, StreamOnPosition };

        std::vector<Piece> pieces;
        Then then = Then::Close;
    };

    void Accept(QTcpSocket* socket);
    void Read(QTcpSocket& socket, Client& client);
    void TakeSentences(QTcpSocket& socket, Client& client);
    /// `head` is the request as it came.
    Reply ReplyTo(const HttpRequest& request, const QByteArray& head) const;
    Reply Acceptance() const;
    Reply Refusal(const QByteArray& head) const;
    Reply TableReply() const;
    void Play(QTcpSocket& socket, Client& client, std::shared_ptr<const Reply> reply, std::size_t next = 0);
    QByteArray SourceTable() const;

    CasterOptions _options;
    FaultSet _faults;
    unsigned _epoch = 0;
    std::map<QTcpSocket*, Client> _clients;
    Listener _listener; ///< Parent of the clients' sockets.
    QTimer _epochTimer;
};

} // namespace Simulator
