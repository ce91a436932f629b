#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <chrono>

namespace Simulator {

/// A request as a simulated peer received it.
struct HttpRequest {
    QByteArray method;
    QByteArray target;                    ///< Path and query as they were sent, still encoded.
    QString path;                         ///< Such as "/api/v2/record/start".
    QMap<QString, QString> query;         ///< Decoded as web servers do, a bare "+" into a blank.
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
};

struct HttpReply {
    QByteArray body;
    int status = 200;
    QByteArray contentType = "application/json";
    std::chrono::milliseconds delay{0}; ///< How long the peer thinks before it answers.
    bool unanswered = false;            ///< The peer closes the connection instead.
};

} // namespace Simulator
