#pragma once

#include "Scripts/Common/Utils/ValueUtils.h"

namespace Quorvel::Common {

/// First-order smoothing, from an output of zero.
class LowPassFilter {
public:
    explicit constexpr LowPassFilter(float alpha) { SetAlpha(alpha); }

    /// The weight of a new sample, held to 0 to 1.
    constexpr void SetAlpha(float alpha) { _alpha = Utils::Clip(alpha, 0.0F, 1.0F); }

    constexpr float Filter(float value) { return _filteredValue = _alpha * value + (1 - _alpha) * _filteredValue; }

private:
    float _alpha = 0;
    float _filteredValue = 0;
};

} // namespace Quorvel::Common
