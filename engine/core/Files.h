#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Engine {

/// The file's bytes, or none when it cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step, readable by its owner alone. A failure throws Error and leaves the old file.
void WritePrivateFile(const QString& path, const QByteArray& content);

/// Moves a file that could not be used to a free name beside it, for its owner's eyes only, and returns that name.
/// Throws Error when it cannot.
QString SetAside(const QString& path);

} // namespace Engine
