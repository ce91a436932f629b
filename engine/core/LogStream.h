#pragma once

#include "engine/core/Event.h"

#include <QString>

#include <source_location>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

QString ToString(LogType type);

struct LogEntry {
    LogType type;
    QString message; ///< May hold rich-text markup.
    QString origin;  ///< The function, file and line that wrote it.
};

/// The engine's log. Any thread may write; entries stay whole.
namespace LogStream {

using Origin = std::source_location;

void Write(LogType type, const QString& message, const Origin& origin = Origin::current());

inline void Info(const QString& message, const Origin& origin = Origin::current()) {
    Write(LogType::Log, message, origin);
}

inline void Warning(const QString& message, const Origin& origin = Origin::current()) {
    Write(LogType::Warning, message, origin);
}

inline void Error(const QString& message, const Origin& origin = Origin::current()) {
    Write(LogType::Error, message, origin);
}

/// Raised for every entry, always on the main thread.
Event<const LogEntry&>& Written();

/// Whether entries go to standard error too, as they do by default.
void SetEchoEnabled(bool enabled);

} // namespace LogStream
} // namespace Engine
