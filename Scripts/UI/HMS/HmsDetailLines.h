#pragma once

#include "Scripts/Common/SystemInfo.h"

#include <vector>

namespace Quorvel::UI {

/// One reading on the detail screen.
struct HmsDetailLine {
    const char* key; ///< Of the label's translation.
    QString (*value)(const Common::SystemInfo& status);

    /// The label, ": " and the value with its unit.
    QString Text(const Common::SystemInfo& status) const;
};

using HmsDetailLines = std::vector<HmsDetailLine>;

// Each in the order of the screen. The IMU and the cameras have no readings.
extern const HmsDetailLines deviceItemList;
extern const HmsDetailLines lidarItemList;
extern const HmsDetailLines rtkItemList;
extern const HmsDetailLines batteryItemList;
extern const HmsDetailLines diskItemList;

} // namespace Quorvel::UI
