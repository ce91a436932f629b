#pragma once

#include "simulator/Scanner.h"
#include "simulator/net/Wire.h"

#include <QWebSocket>

#include <functional>

namespace Simulator::Probes {

/// Runs the event loop until the condition holds. False after a generous limit.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

struct Response {
    int status = 0;
    QByteArray body;
    bool failed = false;

    int Code() const { return ParseJson(body).at("code"); }
    Json Data() const { return ParseJson(body).at("data"); }
};

Response Get(quint16 port, const QByteArray& target);
Response Post(quint16 port, const QByteArray& target, const QByteArray& body = {},
              const QByteArray& contentType = "application/json");

/// A bare rosbridge client that keeps all it hears.
class Bridge {
public:
    explicit Bridge(Scanner& scanner, const QStringList& topics = {"/system_info"});

    void Send(const QString& frame) { socket.sendTextMessage(frame); }
    /// Returns once the scanner has handled all that was sent, and all that it had sent by then has arrived.
    void Flush();
    /// The status as it is now.
    Json Status();
    [[nodiscard]] bool StatusBecomes(const char* pointer, const Json& value);

    QStringList frames;
    std::map<QString, std::vector<Json>> messages;
    int pongs = 0;
    QWebSocket socket;

private:
    Scanner& _scanner;
};

} // namespace Simulator::Probes
