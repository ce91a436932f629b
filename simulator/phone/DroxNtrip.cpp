#include "simulator/phone/DroxNtrip.h"

#include "engine/core/Format.h"
#include "engine/tasks/Waits.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace Simulator {
namespace {

enum Code { Disconnected, Connecting, Connected, SourceTableUpdated };

constexpr auto TestSentence = "$GPGGA,120000.00,4722.8000,N,00832.4000,E,1,12,0.9,408.0,M,47.3,M,,*6F\r\n";
constexpr qint64 BlockSize = 10240;
constexpr qsizetype MaxTableSize = 4 << 20;
/// A caster may end its status line with no line break, or its table with no end mark; a silence then ends either.
constexpr int StatusSilenceFrames = 6;
constexpr int TableSilenceFrames = 60;

QString Text(const Engine::Json& account, const char* key) {
    return account.value(key, QString());
}

QByteArray Request(const Engine::Json& account) {
    const QString mountPoint = Text(account, "mount_point");
    const QString login = (Text(account, "account") + ':' + Text(account, "password")).toUtf8().toBase64();
    return Engine::Format("GET {0}{1} HTTP/1.0\r\nUser-Agent: NTRIP DroxPlugin\r\nAuthorization: Basic {2}\r\n\r\n",
                          mountPoint.startsWith('/') ? "" : "/", mountPoint, login)
        .toUtf8();
}

} // namespace

DroxNtrip::DroxNtrip(SimulatedPlugin& plugin) : CellularObject(plugin, "DroxNtrip") {
    Define(Kind::Method, "setAccount",
           [this](const QString& text) { _account = Engine::ParseJsonObject(text.toUtf8()).value(); });
    Define(Kind::Method, "setMaxRetryCount", [this](int count) { _maxRetryCount = count; });
    Define(Kind::Method, "isRun", [this] { return _run.IsRunning(); });
    Define(Kind::Method, "start", [this] { Start(); });
    Define(Kind::Method, "stop", [this] { _run.Stop(); });
    Define(Kind::Method, "sendGGA", [this](const QString& sentence) { _sentence = sentence; });
    Define(Kind::Method, "sendFakeGGA", [this] { _sentence = TestSentence; });
}

void DroxNtrip::Start() {
    _run.Stop();
    _run = StartTask(Run(_account, _maxRetryCount));
}

Engine::Task<> DroxNtrip::Run(Engine::Json account, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        SendProcess(Connecting, {}, {});
        SendLog(Engine::Format("connecting to the caster, attempt {0} of {1}", attempt + 1, attempts));
        co_await Attempt(account);
        co_await Engine::Seconds(1);
    }
}

Engine::Task<> DroxNtrip::Attempt(Engine::Json account) {
    if (!ReachesInternet())
        co_return Fail("the cellular network is unavailable");

    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(Text(account, "ip"), static_cast<quint16>(account.value("port", 0)), QIODevice::ReadWrite,
                         QAbstractSocket::IPv4Protocol);
    if (IsOpen(socket))
        socket.write(Request(account));
    qint64 seen = 0;
    for (int quiet = 0; IsOpen(socket) && !socket.canReadLine() && quiet < StatusSilenceFrames;
         co_await Engine::NextFrame()) {
        const qint64 available = socket.bytesAvailable();
        quiet = available > 0 && available == seen ? quiet + 1 : 0;
        seen = available;
    }

    const QByteArray status = socket.canReadLine() ? socket.readLine() : socket.readAll();
    if (status.startsWith("ICY 200 OK"))
        co_await Stream(socket);
    else if (status.startsWith("SOURCETABLE 200 OK"))
        co_await ReadTable(socket, status);
    else
        Fail(status.isEmpty() ? socket.errorString() : "the caster answers " + QString(status.trimmed()));
}

Engine::Task<> DroxNtrip::Stream(QTcpSocket& socket) {
    SendLog("the caster has accepted the request");
    for (;; co_await Engine::NextFrame()) {
        while (socket.bytesAvailable() > 0)
            SendProcess(Connected, socket.read(BlockSize).toBase64(), {});
        if (!IsOpen(socket))
            co_return Fail("the connection has ended");
        if (_sentence.startsWith('$'))
            socket.write(std::exchange(_sentence, {}).toUtf8());
    }
}

Engine::Task<> DroxNtrip::ReadTable(QTcpSocket& socket, QByteArray table) {
    for (int quiet = 0;; co_await Engine::NextFrame()) {
        const QByteArray bytes = socket.readAll();
        quiet = bytes.isEmpty() ? quiet + 1 : 0;
        table += bytes;
        if (!IsOpen(socket) || table.contains("ENDSOURCETABLE") || table.size() >= MaxTableSize ||
            quiet >= TableSilenceFrames)
            co_return SendProcess(SourceTableUpdated, table, {});
    }
}

bool DroxNtrip::IsOpen(const QTcpSocket& socket) const {
    return ReachesInternet() && socket.state() != QAbstractSocket::UnconnectedState;
}

void DroxNtrip::Fail(const QString& reason) const {
    SendProcess(Disconnected, {}, reason);
    SendLog(reason);
}

} // namespace Simulator
