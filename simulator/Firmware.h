#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Simulator {

/// A package that the simulated scanner takes. It names its version and ends in a checksum, so that the scanner notices
/// any byte changed on the way. The same arguments give the same bytes.
QByteArray MakeFirmware(const QString& version, qsizetype size = 256 * 1024);

/// None when the bytes are not a whole, unchanged package.
std::optional<QString> FirmwareVersionOf(const QByteArray& package);

} // namespace Simulator
