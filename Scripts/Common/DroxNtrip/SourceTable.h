#pragma once

#include <QStringList>

namespace Quorvel::Common::DroxNtrip {

/// The names in the stream records of a caster's source table, sorted.
QStringList ReadMountPoints(const QString& table);

} // namespace Quorvel::Common::DroxNtrip
