#pragma once

#include <optional>

namespace Simulator {

/// Why the scanner did not do as it was asked; the code and message of its reply.
struct Refusal {
    int code;
    const char* message;
};

/// None when it did.
using Outcome = std::optional<Refusal>;

namespace Refusals {
inline constexpr Refusal Failed{-1, "the operation failed"};
inline constexpr Refusal BadParameter{-2, "a parameter is missing or invalid"};
inline constexpr Refusal NameTaken{-3, "the name is already in use"};
inline constexpr Refusal Missing{-4, "no such item"};
inline constexpr Refusal WrongState{-5, "not possible in the present state"};
inline constexpr Refusal BadPackage{-6, "the firmware package is damaged"};
} // namespace Refusals

} // namespace Simulator
