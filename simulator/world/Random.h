#pragma once

#include <cstdint>

namespace Simulator::Scenery {

/// SplitMix64. Unlike the distributions of <random>, it gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From 0 up to, but not including, 1.
    float Next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<float>(static_cast<std::int32_t>(bits >> 40)) * 0x1p-24f;
    }

    float Between(float low, float high) { return low + (high - low) * Next(); }
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Next() * static_cast<float>(count)); }

private:
    std::uint64_t _state;
};

} // namespace Simulator::Scenery
