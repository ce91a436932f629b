#pragma once

#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"
#include "Scripts/Common/DroxNtrip/LoginScrubber.h"
#include "Scripts/Common/DroxNtrip/NtripAccount.h"
#include "Scripts/Common/DroxNtrip/NtripMailbox.h"
#include "engine/core/WorkerClock.h"
#include "engine/network/TcpStream.h"

#include <atomic>
#include <functional>

namespace Quorvel::Common::DroxNtrip {

/// One connection to a caster, with its sender and its receiver.
class NtripAttempt {
public:
    /// Connects to `account.ip`, a dotted address. Throws Engine::Error when that fails or `stop` is requested.
    NtripAttempt(NtripAccount account, NtripMailbox& mailbox, Engine::WorkerClock& clock, const std::stop_token& stop);

    /// Runs both threads, and returns when either has ended and taken the other with it.
    void Run();

private:
    void RunTask(const QString& name, void (NtripAttempt::*task)());
    void TaskSend();
    void TaskReceive();
    bool HasWaitedTooLong(Engine::WorkerClock::Duration silence) const;
    /// `isCasterSilent`: the parts were ended by a silence, or by the end of the connection.
    void Handle(const CasterReplyReader::Parts& parts, bool isCasterSilent = false);
    void EndReply();
    void ForwardCorrections(const QByteArray& bytes);
    void LogReply(const QString& lead, const QByteArray& reply, bool isCasterSilent);
    void LogScrubbed(const QString& lead, const QByteArray& text);

    bool AsksForTable() const { return _account.mount_point == NtripAccount::SourceTableMountPoint; }
    QString Credentials() const;
    std::vector<QByteArray> Secrets() const;
    QString RequestHeader(const QString& credentials) const;

    const NtripAccount _account;
    NtripMailbox& _mailbox;
    Engine::WorkerClock& _clock;
    const std::stop_token _run; ///< Stopped on purpose, not by a closed connection.
    std::stop_source _ending;
    std::stop_callback<std::function<void()>> _endWithRun;
    Engine::TcpStream _socket;
    CasterReplyReader _reader;
    LoginScrubber _scrubber;
    std::atomic<bool> _hasSendHeader = false; ///< The caster has accepted the request.
    std::atomic<bool> _isHeaderWanted = true;
    qsizetype _tableLogged = 0; ///< How much of the caster's table is in the log.
};

} // namespace Quorvel::Common::DroxNtrip
