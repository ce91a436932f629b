#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Common {

struct DeviceProject {
    QString name;                 ///< Any text at all: never let it become markup or a path as it is.
    std::uint64_t createTime = 0; ///< Seconds since 1970.
    std::uint64_t size = 0;       ///< Bytes.

    /// "yyyy-MM-dd HH:mm:ss" in the phone's local time.
    QString CreateTimeText() const;
};

/// The projects that are stored on the scanner, as "/project/get_list" gives them.
struct DeviceProjectList {
    /// What an element must have to count as readable.
    enum class Need { Name, Everything };

    /// Reads the `data` of a reply. An element that is not readable is logged and passed over, so that it hides none
    /// of those after it.
    static DeviceProjectList Read(const Engine::Json& data, Need need = Need::Everything);

    std::vector<DeviceProject> projects; ///< In the reply's order.
    std::size_t unreadable = 0;          ///< Elements passed over.
    bool isComplete = false;
};

} // namespace Quorvel::Common
