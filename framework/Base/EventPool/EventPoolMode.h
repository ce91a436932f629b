#pragma once

#include <cstdint>

namespace Dunmoral {

enum class EventPoolMode : std::uint8_t {
    Default = 0, ///< Every event has exactly one handler.
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
    return static_cast<EventPoolMode>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool HasFlag(EventPoolMode mode, EventPoolMode flag) {
    return (mode | flag) == mode;
}

} // namespace Dunmoral
