#pragma once

#include <QColor>

/// The colours of what is drawn in 3D, by role. They go with the theme's dark scheme.
namespace Quorvel::Screens::ViewColors {

constexpr QColor Sky{0x0B, 0x10, 0x18};
constexpr QColor Ground{0x1B, 0x25, 0x34};
constexpr QColor Grid{0x85, 0xA3, 0xC8};

constexpr QColor PathStart{0xFF, 0xC4, 0x52};
constexpr QColor PathEnd{0xFF, 0x7A, 0x1A};

constexpr QColor MarkerShell{0xF4, 0xF7, 0xFB};
constexpr QColor MarkerGrip{0x3A, 0x45, 0x55};
constexpr QColor MarkerGlass{0x2B, 0x8C, 0xF5};
constexpr QColor MarkerAccent = PathEnd;

} // namespace Quorvel::Screens::ViewColors
