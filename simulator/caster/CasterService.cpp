#include "simulator/caster/CasterService.h"

#include "simulator/caster/Rtcm.h"
#include "simulator/net/Wire.h"

#include <array>

namespace Simulator {
namespace {

using namespace std::chrono_literals;

constexpr qint64 MaxBacklog = 16 << 20;
constexpr qsizetype MaxLineSize = 4096;
/// Between the pieces of a cut reply: longer than a client waits on a read, so that each piece comes on its own.
constexpr auto CutPause = 300ms;
constexpr QByteArrayView LoginLead = "Authorization: Basic ";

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
    if (client.isReplying)
        return;
    if (!client.loggedIn) {
        const QByteArray input = client.input;
        const std::optional<HttpRequest> request = TakeRequestHead(client.input);
        if (!request || _faults.contains(Fault::Stalled) || socket.state() != QAbstractSocket::ConnectedState)
            return;
        requests.Add(*request);
        return Play(socket, client, std::make_shared<Reply>(ReplyTo(*request, input.chopped(client.input.size()))));
    }
    TakeSentences(socket, client);
}

void CasterService::TakeSentences(QTcpSocket& socket, Client& client) {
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

CasterService::Reply CasterService::ReplyTo(const HttpRequest& request, const QByteArray& head) const {
    if (_faults.contains(Fault::HangsUp) || request.method != "GET")
        return {};
    if (_faults.contains(Fault::Garbled))
        return {{{.bytes = "\xFF\xFE\x01 this is no caster\r\n"}}};
    if (!request.path.startsWith('/') || !_options.mountPoints.contains(request.path.sliced(1)))
        return TableReply();
    const QByteArray login = "Basic " + QString(_options.user + ':' + _options.password).toUtf8().toBase64();
    if (_faults.contains(Fault::Refusing) || _faults.contains(Fault::RefusalQuoting) ||
        _faults.contains(Fault::RefusalWorded) || request.headers.value("authorization") != login)
        return Refusal(head);
    return Acceptance();
}

CasterService::Reply CasterService::Acceptance() const {
    using enum Reply::Then;
    // As a network caster, which makes up a base station at the rover.
    if (_faults.contains(Fault::PositionFirst))
        return {{{.bytes = "ICY 200 OK"}}, StreamOnPosition};
    if (_faults.contains(Fault::StatusBlank))
        return {{{.bytes = "ICY 200 OK "}}, StreamOnPosition};

    // Cut as a network may cut it. Corrections follow each, as they are what a client might lose or take for a header.
    const QByteArray corrections = RtcmEpoch(_epoch);
    const QByteArray headers = "Server: quorvel-sim\r\nContent-Type: gnss/data\r\n\r\n";
    if (_faults.contains(Fault::StatusSplit))
        return {{{.bytes = "ICY 20"}, {CutPause, "0 OK\r\n" + corrections}}, Stream};
    if (_faults.contains(Fault::BreakLate))
        return {{{.bytes = "HTTP/1.1 200 OK"}, {CutPause, "\r\n" + headers + corrections}}, Stream};
    if (_faults.contains(Fault::BreakSplit))
        return {{{.bytes = "HTTP/1.1 200 OK"}, {CutPause, "\r"}, {CutPause, "\n" + headers + corrections}}, Stream};
    // A status line holds no 0xD3, which begins every frame: that is how it ends here.
    if (_faults.contains(Fault::StatusUnbroken))
        return {{{.bytes = "ICY 200 OK" + corrections}}, Stream};

    // No blank line follows, and corrections share the packet: the two habits that clients trip over.
    return {{{.bytes = "ICY 200 OK\r\n" + (_epochTimer.isActive() ? RtcmEpoch(_epoch) : QByteArray())}}, Stream};
}

CasterService::Reply CasterService::Refusal(const QByteArray& head) const {
    // In words of its own, and it waits for the client to give up or to ask again.
    if (_faults.contains(Fault::RefusalWorded))
        return {{{.bytes = "HTTP/1.0 401 Authorization Required"}}, Reply::Then::KeepOpen};
    if (!_faults.contains(Fault::RefusalQuoting))
        return {{{.bytes = "HTTP/1.0 401 Unauthorized\r\n"}}};

    // Error pages like to quote the request, login and all, and some the password's own Base64; a cut inside each
    // leaves half of it in each packet.
    const QByteArray page = "HTTP/1.1 401 Unauthorized\r\nServer: quorvel-sim\r\nContent-Type: text/plain\r\n"
                            "Connection: close\r\n\r\nThis request was refused:\r\n" +
                            head + "with pw=" + _options.password.toUtf8().toBase64() + "\r\n";
    const qsizetype login = page.indexOf(LoginLead);
    const qsizetype loginStart = login < 0 ? page.size() / 2 : login + LoginLead.size();
    const qsizetype loginEnd = login < 0 ? loginStart : page.indexOf("\r\n", loginStart);
    const qsizetype loginCut = (loginStart + loginEnd) / 2;
    const qsizetype passwordCut = (page.lastIndexOf("pw=") + 3 + page.size() - 2) / 2;
    return {{{.bytes = page.first(loginCut)},
             {CutPause, page.sliced(loginCut, passwordCut - loginCut)},
             {CutPause, page.sliced(passwordCut)}}};
}

CasterService::Reply CasterService::TableReply() const {
    const QByteArray table = SourceTable();
    if (_faults.contains(Fault::TableUnended))
        return {{{.bytes = table}}, Reply::Then::KeepOpen};
    if (!_faults.contains(Fault::TableSlow))
        return {{{.bytes = table}}};

    // Cut inside the header block, inside the first record, and inside the name of the last record but one, so that
    // the last piece holds the whole of the last record and the end mark.
    const qsizetype firstHeaderEnd = table.indexOf('\n', table.indexOf('\n') + 1) + 1;
    const qsizetype body = table.indexOf("\r\n\r\n") + 4;
    const qsizetype lastRecord = table.lastIndexOf("\nSTR;") + 1;
    const qsizetype lastButOne = table.lastIndexOf('\n', lastRecord - 2) + 1;
    const std::array<qsizetype, 5> cuts{0, firstHeaderEnd, (body + table.indexOf('\n', body)) / 2, lastButOne + 6,
                                        table.size()};
    const std::array<std::chrono::milliseconds, 4> pauses{0ms, 300ms, 800ms, 1500ms};
    Reply reply;
    for (std::size_t piece = 0; piece < pauses.size(); ++piece)
        reply.pieces.push_back({pauses[piece], table.sliced(cuts[piece], cuts[piece + 1] - cuts[piece])});
    return reply;
}

void CasterService::Play(QTcpSocket& socket, Client& client, std::shared_ptr<const Reply> reply, std::size_t next) {
    client.isReplying = true;
    if (next < reply->pieces.size()) {
        socket.write(reply->pieces[next].bytes);
        socket.flush();
        if (++next < reply->pieces.size())
            // On the socket, so that a client that leaves ends the reply.
            return QTimer::singleShot(reply->pieces[next].pause, Qt::PreciseTimer, &socket,
                                      [this, &socket, &client, reply, next] { Play(socket, client, reply, next); });
    }
    client.isReplying = false;

    using enum Reply::Then;
    switch (reply->then) {
    case Close: socket.disconnectFromHost(); break;
    case KeepOpen: break;
    case Stream:
    case StreamOnPosition:
        client.loggedIn = true;
        client.awaitsPosition = reply->then == StreamOnPosition;
        TakeSentences(socket, client);
        break;
    }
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
