/*
 * Turns each accepted socket into an HttpExchange and routes its request through Handle, which
 * logs it and prefers a preset answer over the owner's handler. Fault changes go to the listener
 * first, then to the exchanges still open.
 */
#include "simulator/net/HttpServer.h"

namespace Simulator {

HttpServer::HttpServer(const QStringList& addresses, quint16 port, const QString& purpose, const FaultSet& faults,
                       std::chrono::milliseconds slowDelay, HttpHandler handler)
    : _faults(faults), _handler(std::move(handler)),
      _listener(addresses, port, purpose, [this, slowDelay](QTcpSocket* socket) {
          new HttpExchange(socket, _faults, slowDelay, std::bind_front(&HttpServer::Handle, this), &_exchanges);
      }) {}

void HttpServer::FaultsChanged() {
    // A closed web API refuses connections as a lost link does, while its owner's other servers run on.
    FaultSet faults = _faults;
    // Added to the local copy, so that the owner's set keeps the two faults apart.
    if (faults.contains(Fault::HttpClosed))
        faults.insert(Fault::LinkLost);
    _listener.Apply(faults);
    // The cast relies on this parent having only exchanges as children. An aborted one leaves
    // through deleteLater, so the list does not shrink during the loop.
    for (QObject* exchange : _exchanges.children())
        static_cast<HttpExchange*>(exchange)->FaultsChanged();
}

std::vector<HttpRequest> HttpServer::Requests(const QString& pathEnd) const {
    std::vector<HttpRequest> requests = _requests.All();
    std::erase_if(requests, [&](const HttpRequest& request) { return !request.path.endsWith(pathEnd); });
    return requests;
}

void HttpServer::Answer(const QString& pathEnd, const std::optional<HttpReply>& reply) {
    if (reply)
        _answers.insert(pathEnd, *reply);
    else
        _answers.remove(pathEnd);
}

HttpReply HttpServer::Handle(const HttpRequest& request) {
    // Logged before the lookup, so Requests also returns those that a preset answers.
    _requests.Add(request);
    for (const auto& [pathEnd, reply] : _answers.asKeyValueRange())
        if (request.path.endsWith(pathEnd))
            return reply;
    return _handler(request);
}

} // namespace Simulator
