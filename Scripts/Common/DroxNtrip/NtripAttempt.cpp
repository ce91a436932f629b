#include "Scripts/Common/DroxNtrip/NtripAttempt.h"

#include "engine/core/Format.h"

#include <thread>
#include <utility>

namespace Quorvel::Common::DroxNtrip {
namespace {

using namespace std::chrono_literals;
using Kind = CasterReplyPart::Kind;

constexpr auto ConnectTimeout = 10s;
constexpr auto WriteTimeout = 1000ms;
constexpr auto ReadTimeout = 100ms;
constexpr auto SenderPeriod = 10ms;
constexpr auto HeaderPeriod = 510ms;
constexpr qsizetype BufferSize = 10240;
/// How long a caster may be silent before or within its table. One that leaves a table open is shown it after a
/// second's silence, and may send more till then.
constexpr auto TableWait = 10s;

QByteArray Ascii(const QString& text) {
    QByteArray ascii;
    for (const char32_t code : text.toStdU32String())
        ascii += code < 0x80 ? static_cast<char>(code) : '?';
    return ascii;
}

} // namespace

NtripAttempt::NtripAttempt(NtripAccount account, NtripMailbox& mailbox, Engine::WorkerClock& clock,
                           const std::stop_token& stop)
    : _account(std::move(account)), _mailbox(mailbox), _clock(clock), _run(stop),
      _endWithRun(stop, [this] { _ending.request_stop(); }),
      _socket(_account.ip, _account.port, ConnectTimeout, _ending.get_token()), _scrubber(Secrets()) {}

void NtripAttempt::Run() {
    const std::jthread threadSend([this] { RunTask("TaskSend", &NtripAttempt::TaskSend); });
    const std::jthread threadReceive([this] { RunTask("TaskReceive", &NtripAttempt::TaskReceive); });
}

void NtripAttempt::RunTask(const QString& name, void (NtripAttempt::*task)()) {
    try {
        (this->*task)();
    } catch (const std::exception& failure) {
        _mailbox.Process(NtripDataFlag::Disconnected);
        _mailbox.Log('[' + name + "] " + failure.what());
    }
    _ending.request_stop();
}

void NtripAttempt::TaskSend() {
    const std::stop_token stop = _ending.get_token();
    for (auto headerDue = _clock.Now(); !stop.stop_requested();
         Engine::WorkerClock::Steady().Sleep(SenderPeriod, stop)) {
        if (_hasSendHeader) {
            if (const auto sentence = _mailbox.TakeSentence(stop)) {
                _mailbox.Log("[TaskSend] recv & send: " + *sentence);
                _socket.Write(sentence->toUtf8(), WriteTimeout);
            }
        } else if (_isHeaderWanted && _clock.Now() >= headerDue) {
            // A caster closes after its table. A repeat that reaches it then resets the connection, and what it had
            // yet to send is lost; so a table is asked for again only after a refusal.
            if (AsksForTable())
                _isHeaderWanted = false;
            _mailbox.Log("[TaskSend] " + RequestHeader({}));
            _socket.Write(RequestHeader(Credentials()).toUtf8(), WriteTimeout);
            headerDue = _clock.Now() + HeaderPeriod;
        }
    }
    if (!_run.stop_requested())
        _mailbox.Log("[TaskSend] socket is closed, exit TaskSend");
}

void NtripAttempt::TaskReceive() {
    const std::stop_token stop = _ending.get_token();
    auto lastHeard = _clock.Now();
    while (!stop.stop_requested() && !_reader.IsDone()) {
        const auto bytes = _socket.Read(BufferSize, ReadTimeout);
        if (!bytes) {
            EndReply();
            _mailbox.Log("[TaskReceive] socket is closed, exit TaskReceive");
        } else if (!bytes->isEmpty()) {
            Handle(_reader.Feed(*bytes));
            _isHeaderWanted = _reader.AwaitsReply();
            lastHeard = _clock.Now();
        } else if (HasWaitedTooLong(_clock.Now() - lastHeard)) {
            EndReply();
            _mailbox.Log("[TaskReceive] the caster is silent, exit TaskReceive");
        } else if (const auto parts = _reader.Pause(_clock.Now() - lastHeard); !parts.empty()) {
            if (_reader.IsReadingTable())
                _mailbox.Log("[TaskReceive] the source table has no end mark yet, and the caster has gone silent");
            Handle(parts, true);
            _isHeaderWanted = _reader.AwaitsReply();
        }
        _mailbox.WaitForRoom(stop);
    }
}

void NtripAttempt::EndReply() {
    Handle(_reader.Finish(), true);
    LogScrubbed({}, _scrubber.Flush());
}

/// A caster may stay silent over a stream for as long as it likes, not over a table.
bool NtripAttempt::HasWaitedTooLong(Engine::WorkerClock::Duration silence) const {
    return (AsksForTable() || _reader.IsReadingTable()) && silence >= TableWait;
}

void NtripAttempt::Handle(const CasterReplyReader::Parts& parts, bool isCasterSilent) {
    for (const auto& [kind, bytes] : parts) {
        switch (kind) {
        case Kind::Acceptance: _hasSendHeader = true; [[fallthrough]];
        case Kind::Header: LogReply({}, bytes, isCasterSilent); break;
        case Kind::Corrections: ForwardCorrections(bytes); break;
        case Kind::SourceTable:
            _mailbox.Process(NtripDataFlag::SourceTableUpdated, QString::fromUtf8(bytes));
            // A table shown again begins with what was shown before, which is in the log already.
            LogReply({}, bytes.sliced(std::exchange(_tableLogged, bytes.size())), isCasterSilent);
            break;
        case Kind::Refusal:
            _mailbox.Process(NtripDataFlag::Disconnected);
            LogReply("send NTRIP request header but receive no '200 OK', raw data=", bytes, isCasterSilent);
            break;
        }
    }
}

void NtripAttempt::ForwardCorrections(const QByteArray& bytes) {
    _mailbox.Log("[TaskReceive] [TimeCost] [GGA2RTCM] " + _mailbox.MeasureCost());
    _mailbox.Process(NtripDataFlag::Connected, bytes.toBase64());
    _mailbox.Log(Engine::Format("[TaskReceive] read RTCM successfully (raw RTCM len is {0})", bytes.size()));
}

void NtripAttempt::LogReply(const QString& lead, const QByteArray& reply, bool isCasterSilent) {
    // Error pages like to quote the request, and a packet may end inside the login. What the scrubber holds back for
    // that is let go with a line that a silence ended, and at the end.
    QByteArray text = _scrubber.Pass(reply);
    if (isCasterSilent)
        text += _scrubber.Flush();
    LogScrubbed(lead, text);
}

void NtripAttempt::LogScrubbed(const QString& lead, const QByteArray& text) {
    if (!text.trimmed().isEmpty())
        _mailbox.Log("[TaskReceive] " + lead + QString::fromUtf8(text));
}

std::vector<QByteArray> NtripAttempt::Secrets() const {
    // An error page may quote the password's own Base64 too. Padding gives nothing away, and a quote may lack it. A
    // login outside ASCII was once sent with "?" in place of each such letter, and a caster may still echo that.
    const auto base64 = [](const QByteArray& bytes) { return bytes.toBase64(QByteArray::OmitTrailingEquals); };
    const QString login = _account.account + ':' + _account.password;
    const QByteArray utf8 = _account.password.toUtf8();
    const QByteArray ascii = Ascii(_account.password);
    return {base64(login.toUtf8()), base64(Ascii(login)), utf8, ascii, base64(utf8), base64(ascii)};
}

QString NtripAttempt::Credentials() const {
    // As casters and the phone's client read it.
    return (_account.account + ':' + _account.password).toUtf8().toBase64();
}

QString NtripAttempt::RequestHeader(const QString& credentials) const {
    return Engine::Format("GET {0} HTTP/1.1\r\n"
                          "User-Agent: NTRIP Client/1.0\r\n"
                          "Authorization: Basic {1}\r\n"
                          "Host: {2}:{3}\r\n"
                          "\r\n",
                          _account.mount_point, credentials, _account.ip, _account.port);
}

} // namespace Quorvel::Common::DroxNtrip
