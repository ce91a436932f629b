#pragma once

#include "simulator/Caster.h"
#include "simulator/net/History.h"
#include "simulator/net/Listener.h"

#include <QTimer>

#include <map>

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
        bool loggedIn = false;
        bool awaitsPosition = false;

        bool IsStreaming() const { return loggedIn && !awaitsPosition; }
    };

    void Accept(QTcpSocket* socket);
    void Read(QTcpSocket& socket, Client& client);
    /// None when the client may have the stream.
    std::optional<QByteArray> Rejection(const HttpRequest& request) const;
    void Answer(QTcpSocket& socket, Client& client, const HttpRequest& request);
    QByteArray SourceTable() const;

    CasterOptions _options;
    FaultSet _faults;
    unsigned _epoch = 0;
    std::map<QTcpSocket*, Client> _clients;
    Listener _listener; ///< Parent of the clients' sockets.
    QTimer _epochTimer;
};

} // namespace Simulator
