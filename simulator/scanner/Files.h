#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Simulator {

std::optional<QByteArray> ReadFile(const QString& path);

/// The file appears whole or not at all. A failure is logged.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace Simulator
