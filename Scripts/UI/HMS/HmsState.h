#pragma once

/// The values of a module's state index.
namespace Quorvel::UI::HmsState {

inline constexpr int NoData = -1;
inline constexpr int Abnormal = 0;
inline constexpr int Normal = 1;

} // namespace Quorvel::UI::HmsState
