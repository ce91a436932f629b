#include "engine/core/LogStream.h"

#include "engine/core/RichText.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace Engine {
namespace {

std::atomic echoEnabled = true;

void Echo(const LogEntry& entry) {
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    QString line = QTime::currentTime().toString("HH:mm:ss.zzz ");
    if (entry.type != LogType::Log)
        line += ToString(entry.type) + ": ";
    // Text from a peer must not be able to command the terminal.
    const QString message = QString(entry.message).remove('\x1b');
    line += isTerminal ? RichText::ToAnsi(message) : RichText::ToPlain(message);
    // One call, so that lines of different threads do not mingle.
    std::fputs((line + '\n').toUtf8().constData(), stderr);
}

} // namespace

QString ToString(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    }
    return {};
}

void LogStream::Write(LogType type, const QString& message, const Origin& origin) {
    const QString file = QString(origin.file_name()).section('/', -1);
    const LogEntry entry{type, message, QString("%1 (%2:%3)").arg(origin.function_name(), file).arg(origin.line())};
    if (echoEnabled)
        Echo(entry);

    auto* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        Written().Invoke(entry);
    else
        QMetaObject::invokeMethod(
            application, [entry] { Written().Invoke(entry); }, Qt::QueuedConnection);
}

Event<const LogEntry&>& LogStream::Written() {
    static Event<const LogEntry&> written;
    return written;
}

void LogStream::SetEchoEnabled(bool enabled) {
    echoEnabled = enabled;
}

} // namespace Engine
