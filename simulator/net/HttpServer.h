#pragma once

#include "simulator/net/History.h"
#include "simulator/net/HttpExchange.h"
#include "simulator/net/Listener.h"

namespace Simulator {

/// A small HTTP server. Qt's own cannot stall, trickle or break off in the middle of a body, which the faults need.
class HttpServer {
public:
    /// `faults` is the owner's, who calls `FaultsChanged` after changing it.
    HttpServer(const QStringList& addresses, quint16 port, const QString& purpose, const FaultSet& faults,
               std::chrono::milliseconds slowDelay, HttpHandler handler);

    quint16 Port() const { return _listener.Port(); }
    void FaultsChanged();

    std::vector<HttpRequest> Requests(const QString& pathEnd) const;
    void Answer(const QString& pathEnd, const std::optional<HttpReply>& reply);

private:
    HttpReply Handle(const HttpRequest& request);

    const FaultSet& _faults;
    HttpHandler _handler;
    History<HttpRequest> _requests;
    QMap<QString, HttpReply> _answers;
    QObject _exchanges;
    Listener _listener;
};

} // namespace Simulator
