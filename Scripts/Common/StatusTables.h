#pragma once

#include <QColor>
#include <QMap>
#include <QString>

namespace Quorvel::Types {

struct RecordStatusColor {
    static constexpr QColor Red{0x8D, 0x48, 0x48};
    static constexpr QColor Green{0x00, 0x7B, 0x18};
    static constexpr QColor Blue{0x48, 0x5D, 0x8D};
};

struct ImageConnectStatusColor {
    static constexpr QColor Red{0xFF, 0x4D, 0x4F};
    static constexpr QColor Green{0x52, 0xC4, 0x1A};
};

struct ImageBatteryStatusColor {
    static constexpr QColor Green{0x00, 0xBE, 0x25};
    static constexpr QColor Yellow{0xEB, 0xBC, 0x00};
    static constexpr QColor Red{0xEB, 0x00, 0x00};
};

/// Translation keys by a number from the scanner's status, which may be one that the table lacks.
using StatusTexts = QMap<int, QString>;

struct RtkStatus {
    /// By the fix quality of the GGA sentence.
    static const StatusTexts StatusDict;
    static const StatusTexts StationConnectionStatusDict;
};

struct ScanResumerStatus {
    static const StatusTexts StatusDict;
};

} // namespace Quorvel::Types
