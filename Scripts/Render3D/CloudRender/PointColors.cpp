#include "Scripts/Render3D/CloudRender/PointColors.h"

#include "Scripts/Common/ColorMap.h"
#include "Scripts/Render3D/CloudRender/Clouds/ICloud.h"

namespace Quorvel::Render3D {
namespace {

QVector4D TurboColor(std::uint8_t level) {
    const auto& [r, g, b] = Common::ColorMap::turbo_rgb[level];
    return ICloud::ToBgr(r, g, b);
}

} // namespace

PointColors ColorsOf(const DroxPoint& point) {
    return {ICloud::ToBgr(point.r, point.g, point.b), TurboColor(point.i), TurboColor(HeightLevel(point.z))};
}

std::uint8_t HeightLevel(float z) {
    // A float beyond 2^32 is a multiple of 512, so it adds nothing to the low nine bits.
    const float scaled = z * 80;
    const std::int64_t steps = std::abs(scaled) < 0x1p32F ? static_cast<std::int64_t>(scaled) : 0;
    const std::int64_t level = (steps + 384) & 511;
    return static_cast<std::uint8_t>(level > 255 ? 511 - level : level);
}

} // namespace Quorvel::Render3D
