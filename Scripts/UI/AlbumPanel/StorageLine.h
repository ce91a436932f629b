#pragma once

#include <QString>

namespace Quorvel::UI {

/// The free space on the scanner and on the phone, as markup with the values in `highlightColor` (RRGGBB).
QString StorageLine(const QString& highlightColor);

} // namespace Quorvel::UI
