#include "simulator/caster/CasterService.h"

#include "simulator/caster/Rtcm.h"
#include "simulator/net/Wire.h"

namespace Simulator {
namespace {

constexpr qint64 MaxBacklog = 16 << 20;
constexpr qsizetype MaxLineSize = 4096;

} // namespace

CasterService::CasterService(const CasterOptions& options)
    : _options(options),
      _listener({"127.0.0.1"}, options.port, "the caster", std::bind_front(&CasterService::Accept, this)) {
    _epochTimer.callOnTimeout([this] { Send(RtcmEpoch(++_epoch)); });
    if (options.period.count() > 0)
        _epochTimer.start(options.period);
}

void CasterService::SetFault(Fault fault, bool on) {
    Switch(_faults, fault, on);
    _listener.Apply(_faults);
    if (_faults.contains(Fault::LinkLost))
        for (const auto& [socket, client] : _clients)
            socket->abort();
}

void CasterService::Send(const QByteArray& bytes) {
    if (_faults.contains(Fault::Stalled))
        return;
    for (const auto& [socket, client] : _clients) {
        if (client.IsStreaming() && socket->state() == QAbstractSocket::ConnectedState &&
            socket->bytesToWrite() < MaxBacklog) {
            socket->write(bytes);
            socket->flush();
        }
    }
}

int CasterService::ClientCount() const {
    return static_cast<int>(std::ranges::count_if(_clients, [](const auto& entry) {
        return entry.second.loggedIn && entry.first->state() == QAbstractSocket::ConnectedState;
    }));
}

void CasterService::Accept(QTcpSocket* socket) {
    Client& client = _clients[socket];
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, &client] { Read(*socket, client); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QObject::destroyed, [this, socket] { _clients.erase(socket); });
}

void CasterService::Read(QTcpSocket& socket, Client& client) {
    client.input += socket.readAll();
    if (!client.loggedIn) {
        const std::optional<HttpRequest> request = TakeRequestHead(client.input);
        if (!request || _faults.contains(Fault::Stalled) || socket.state() != QAbstractSocket::ConnectedState)
            return;
        requests.Add(*request);
        Answer(socket, client, *request);
        if (!client.loggedIn)
            return;
    }

    QByteArrayList lines = client.input.split('\n');
    client.input = lines.takeLast().right(MaxLineSize);
    for (const QByteArray& line : lines) {
        if (!line.startsWith('$'))
            continue;
        sentences.Add(line.trimmed());
        if (client.awaitsPosition && line.contains("GGA,")) {
            client.awaitsPosition = false;
            if (_epochTimer.isActive())
                socket.write(RtcmEpoch(_epoch));
        }
    }
}

void CasterService::Answer(QTcpSocket& socket, Client& client, const HttpRequest& request) {
    if (const auto rejection = Rejection(request)) {
        socket.write(*rejection);
        if (!rejection->startsWith("SOURCETABLE") || !_faults.contains(Fault::TableUnended))
            socket.disconnectFromHost();
        return;
    }
    client.loggedIn = true;
    if (_faults.contains(Fault::PositionFirst)) {
        // As a network caster, which makes up a base station at the rover.
        socket.write("ICY 200 OK");
        client.awaitsPosition = true;
        return;
    }
    // No blank line follows, and corrections share the packet: the two habits that clients trip over.
    socket.write("ICY 200 OK\r\n" + (_epochTimer.isActive() ? RtcmEpoch(_epoch) : QByteArray()));
}

std::optional<QByteArray> CasterService::Rejection(const HttpRequest& request) const {
    if (_faults.contains(Fault::HangsUp) || request.method != "GET")
        return QByteArray();
    if (_faults.contains(Fault::Garbled))
        return "\xFF\xFE\x01 this is no caster\r\n";
    if (!request.path.startsWith('/') || !_options.mountPoints.contains(request.path.sliced(1)))
        return SourceTable();
    const QByteArray login = "Basic " + QString(_options.user + ':' + _options.password).toUtf8().toBase64();
    if (_faults.contains(Fault::Refusing) || request.headers.value("authorization") != login)
        return "HTTP/1.0 401 Unauthorized\r\n";
    return std::nullopt;
}

QByteArray CasterService::SourceTable() const {
    QByteArray table = "CAS;127.0.0.1;" + QByteArray::number(Port()) + ";Simulated caster;Quorvel;0;CHE;47.38;8.54\r\n";
    for (const QString& mountPoint : _options.mountPoints)
        table += "STR;" + mountPoint.toUtf8() +
                 ";Simulated base;RTCM 3.2;1005(1),1074(1),1084(1),1124(1);2;GPS+GLO+BDS;Quorvel;CHE;47.38;8.54;1;0;"
                 "quorvel-sim;none;B;N;4000;\r\n";
    if (_faults.contains(Fault::TableUnended))
        return "SOURCETABLE 200 OK\r\nServer: quorvel-sim\r\nContent-Type: text/plain\r\n\r\n" + table;
    table += "ENDSOURCETABLE\r\n";
    return "SOURCETABLE 200 OK\r\nServer: quorvel-sim\r\nConnection: close\r\nContent-Type: text/plain\r\n"
           "Content-Length: " +
           QByteArray::number(table.size()) + "\r\n\r\n" + table;
}

} // namespace Simulator
