#pragma once

#include "simulator/Fault.h"
#include "simulator/HttpMessage.h"

#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace Simulator {

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

/// One request and its reply on one connection, spoiled as the faults say. It deletes itself when the connection ends.
class HttpExchange : public QObject {
public:
    HttpExchange(QTcpSocket* socket, const FaultSet& faults, std::chrono::milliseconds slowDelay, HttpHandler handler,
                 QObject* parent);
    ~HttpExchange() override;

    void FaultsChanged();

private:
    void Read();
    void Reply(HttpReply reply);
    void Send();
    void Write();

    QTcpSocket* _socket;
    const FaultSet& _faults;
    std::chrono::milliseconds _slowDelay;
    HttpHandler _handler;
    QByteArray _input;
    std::optional<HttpRequest> _request;
    QByteArray _output;
    qsizetype _written = 0;
    QTimer _pause;
    QTimer _thinking;
};

} // namespace Simulator
