#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"

#include <QVector3D>
#include <QVector4D>

#include <array>
#include <cstdint>
#include <vector>

namespace Quorvel::Render3D {

/// A renderer for a fixed number of points. Positions come in the device's frame; a slot that was never written draws
/// nothing. Between Release and the next Reinit there are no slots to write.
class ICloud : public Engine::Component {
public:
    /// Each point's colour in each CloudType, as blue, green, red and alpha.
    std::array<std::vector<QVector4D>, 3> BGRs;

    static QVector4D ToBgr(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return QVector4D(b, g, r, 255) / 255; }

    std::vector<QVector4D>& Colors(Types::CloudType cloudType) { return BGRs.at(static_cast<std::size_t>(cloudType)); }

    virtual void Reinit(std::uint32_t pointCount) {
        for (auto& colors : BGRs)
            colors.assign(pointCount, {});
    }

    virtual void Release() = 0;
    virtual void SetPointSize(std::uint32_t value) = 0;
    virtual void SetPointTransparency(float value) = 0;
    virtual void SetPosition(std::uint32_t posIndex, float x, float y, float z) = 0;
    virtual void SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    /// Chooses the array of BGRs to show.
    virtual void SetColors(Types::CloudType cloudType) = 0;
    virtual void ApplyPosition() = 0;
    virtual void ApplyColor() = 0;
    virtual void ApplyAll() = 0;
    /// A renderer that has no bounds leaves both as they are.
    virtual void GetBounds(QVector3D& center, QVector3D& size) const = 0;
    virtual void SetBounds(const QVector3D& center, const QVector3D& size) = 0;
};

} // namespace Quorvel::Render3D
