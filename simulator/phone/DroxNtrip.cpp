#include "simulator/phone/DroxNtrip.h"

#include "engine/core/Format.h"
#include "engine/tasks/Waits.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace Simulator {
namespace {

enum Code { Disconnected, Connecting, Connected, SourceTableUpdated };

constexpr auto TestSentence = "$GPGGA,120000.00,4722.8000,N,00832.4000,E,1,12,0.9,408.0,M,47.3,M,,*6F\r\n";
constexpr qint64 BlockSize = 10240;
constexpr qsizetype MaxLineSize = 1024;
constexpr qsizetype MaxHeaderNameSize = 40;
constexpr qsizetype MaxTableSize = 4 << 20;
/// A caster may end its status line with no line break, or leave its table open without its end mark. A short
/// silence then ends the one; a second's has the other reported as far as it has come, and ten seconds' end it.
constexpr int StatusSilenceFrames = 6;
constexpr int TableSilenceFrames = 60;
constexpr int TableWaitFrames = 600;

constexpr std::array<QByteArrayView, 3> Acceptances{"ICY 200 OK", "HTTP/1.0 200 OK", "HTTP/1.1 200 OK"};
constexpr QByteArrayView TableStatus = "SOURCETABLE 200 OK";

QString Text(const Engine::Json& account, const char* key) {
    return account.value(key, QString());
}

QByteArray Login(const Engine::Json& account) {
    return (Text(account, "account") + ':' + Text(account, "password")).toUtf8().toBase64();
}

QByteArray Request(const Engine::Json& account) {
    const QString mountPoint = Text(account, "mount_point");
    return Engine::Format("GET {0}{1} HTTP/1.0\r\nUser-Agent: NTRIP DroxPlugin\r\nAuthorization: Basic {2}\r\n\r\n",
                          mountPoint.startsWith('/') ? "" : "/", mountPoint, QString(Login(account)))
        .toUtf8();
}

/// Error pages like to quote the request; the login is taken out whole.
QString Scrubbed(QByteArray text, const QByteArray& login) {
    return QString::fromUtf8(text.replace(login, {}));
}

QByteArray FirstLine(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    return (end < 0 ? bytes : bytes.first(end)).left(MaxLineSize).trimmed();
}

/// A status line holds text only, so the first byte of a frame of corrections ends one as a line break does.
bool IsText(char c) {
    return (c >= ' ' && c <= '~') || c == '\t' || c == '\r';
}

bool IsAcceptance(QByteArrayView line) {
    return std::ranges::any_of(Acceptances, [&](QByteArrayView acceptance) { return line.startsWith(acceptance); });
}

/// How much of `held` is the status line, or none while more is to come. A silence ends what is held unless it may
/// yet grow into a good status line, since one that the network cut must not be taken for a refusal.
std::optional<qsizetype> StatusLineSize(QByteArrayView held, bool isQuiet, bool isClosed) {
    const QByteArrayView start = held.first(std::min(held.size(), MaxLineSize));
    if (const auto end = std::ranges::find_if_not(start, IsText); end != start.end())
        return end - start.begin() + (*end == '\n' ? 1 : 0);
    if (held.size() >= MaxLineSize)
        return MaxLineSize;
    const QByteArrayView line = held.chopped(held.endsWith('\r') ? 1 : 0);
    const auto growsInto = [&](QByteArrayView good) { return good.size() > line.size() && good.startsWith(line); };
    if (isClosed || (isQuiet && !std::ranges::any_of(Acceptances, growsInto) && !growsInto(TableStatus)))
        return held.size();
    return std::nullopt;
}

enum class Match { No, Undecided, Yes };

/// Whether `bytes` begin with a whole header line "Name: value"; corrections never do.
Match HeaderLine(QByteArrayView bytes) {
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
    const auto nameEnd = std::ranges::find_if_not(bytes, isName);
    if (nameEnd - bytes.begin() > MaxHeaderNameSize)
        return Match::No;
    if (nameEnd == bytes.end())
        return Match::Undecided;
    if (nameEnd == bytes.begin() || *nameEnd != ':')
        return Match::No;
    const auto lineEnd = std::find_if_not(nameEnd, bytes.end(), IsText);
    if (lineEnd - bytes.begin() > MaxLineSize)
        return Match::No;
    if (lineEnd == bytes.end())
        return Match::Undecided;
    return *lineEnd == '\n' ? Match::Yes : Match::No;
}

/// Takes what is left of the reply's head off the front of `held`: the status line's break, if it was not yet seen,
/// header lines and the blank line after them. True once the corrections begin.
bool TakeHead(QByteArray& held, bool& awaitsBreak, QByteArray& head) {
    for (;;) {
        if (held.isEmpty() || held == "\r")
            return false;
        const qsizetype blank = held.startsWith("\r\n") ? 2 : held.startsWith('\n') ? 1 : 0;
        if (awaitsBreak) {
            awaitsBreak = false;
            held.remove(0, blank);
            continue;
        }
        if (blank > 0) {
            held.remove(0, blank);
            return true;
        }
        switch (HeaderLine(held)) {
        case Match::No: return true;
        case Match::Undecided: return false;
        case Match::Yes: {
            const qsizetype size = held.indexOf('\n') + 1;
            head += held.first(size);
            held.remove(0, size);
        }
        }
    }
}

/// What the caster's table holds so far: a record that was cut short would name a mount point that does not exist.
QByteArray WholeLines(const QByteArray& table) {
    return table.first(table.lastIndexOf('\n') + 1);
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
    QByteArray held;
    std::optional<qsizetype> status;
    for (int quiet = 0; !status; co_await Engine::NextFrame()) {
        const QByteArray bytes = socket.readAll();
        quiet = bytes.isEmpty() && !held.isEmpty() ? quiet + 1 : 0;
        held += bytes;
        const bool isClosed = !IsOpen(socket);
        if (isClosed && held.isEmpty())
            co_return Fail(socket.errorString());
        status = StatusLineSize(held, quiet >= StatusSilenceFrames, isClosed);
    }

    const QByteArray line = held.first(*status);
    if (IsAcceptance(line))
        co_await Stream(socket, held.sliced(*status), !line.endsWith('\n'), Login(account));
    else if (line.startsWith(TableStatus))
        co_await ReadTable(socket, held);
    else
        Fail("the caster answers " + Scrubbed(FirstLine(held), Login(account)));
}

Engine::Task<> DroxNtrip::Stream(QTcpSocket& socket, QByteArray held, bool awaitsBreak, QByteArray login) {
    SendLog("the caster has accepted the request");
    QByteArray head;
    for (bool isStreaming = false;; co_await Engine::NextFrame()) {
        held += socket.readAll();
        if (!isStreaming && TakeHead(held, awaitsBreak, head)) {
            isStreaming = true;
            if (!head.isEmpty())
                SendLog("the caster's header: " + Scrubbed(head.trimmed(), login));
        }
        for (; isStreaming && !held.isEmpty(); held.remove(0, BlockSize))
            SendProcess(Connected, held.left(BlockSize).toBase64(), {});
        if (!IsOpen(socket))
            co_return Fail("the connection has ended");
        if (_sentence.startsWith('$'))
            socket.write(std::exchange(_sentence, {}).toUtf8());
    }
}

Engine::Task<> DroxNtrip::ReadTable(QTcpSocket& socket, QByteArray table) {
    qsizetype reported = 0;
    for (int quiet = 0;; co_await Engine::NextFrame()) {
        const QByteArray bytes = socket.readAll();
        quiet = bytes.isEmpty() ? quiet + 1 : 0;
        table += bytes;
        if (table.contains("ENDSOURCETABLE"))
            co_return SendProcess(SourceTableUpdated, table, {});
        if (!IsOpen(socket) || quiet >= TableWaitFrames || table.size() >= MaxTableSize) {
            SendLog("the caster's table ends without its end mark");
            co_return SendProcess(SourceTableUpdated, WholeLines(table), {});
        }
        // Reported as it is so far, and again whole, for a caster that leaves its table open.
        if (quiet >= TableSilenceFrames && WholeLines(table).size() > reported) {
            reported = WholeLines(table).size();
            SendLog("the caster has fallen silent before the end of its table");
            SendProcess(SourceTableUpdated, WholeLines(table), {});
        }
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
