#pragma once

#include "Scripts/Common/TimeCost.h"
#include "Scripts/Render3D/CloudRender/Clouds/ICloud.h"
#include "engine/drawing/Drawable.h"

#include <optional>

namespace Quorvel::Render3D {

/// Draws its points from a storage buffer, without a mesh. There is nothing to apply: the records go to the GPU with
/// the first draw after they have changed.
class ComputeBufferCloud final : public ICloud, public Engine::Drawable {
public:
    /// As the shader reads it.
    struct Point {
        QVector3D position;
        std::uint32_t color = 0;
    };
    static_assert(sizeof(Point) == 16);

    std::shared_ptr<Engine::ComputeBuffer> computeBuffer;
    std::optional<Engine::Material> pointMaterial;
    QColor PointTint = QColor::fromRgbF(0.5F, 0.5F, 0.5F);
    Engine::Shader PointShader = Engine::Shader::BufferPoints;

    static constexpr std::uint32_t GetMaxPointCount() { return std::numeric_limits<std::uint32_t>::max(); }

    /// Packs the first three channels, which may reach 16, into the low bytes, and their shared scale into the high.
    static std::uint32_t EncodeColor(const QVector4D& c);

    const std::vector<Point>& Points() const { return points; }

    void Reinit(std::uint32_t pointCount) override;
    void Release() override;
    void SetPointSize(std::uint32_t value) override;
    void SetPointTransparency(float value) override { pointMaterial.value().SetFloat("_PointTransparency", value); }
    void SetPosition(std::uint32_t posIndex, float x, float y, float z) override;
    void SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void SetColors(Types::CloudType cloudType) override;
    void ApplyPosition() override {}
    void ApplyColor() override {}
    void ApplyAll() override {}
    void GetBounds(QVector3D& /*center*/, QVector3D& /*size*/) const override {}
    void SetBounds(const QVector3D& /*center*/, const QVector3D& /*size*/) override {}

    void Draw(Engine::DrawList& list) override;

private:
    std::vector<Point> points;
    bool _changed = false;
    Common::Debug::TimeCost _drawCost{"ComputeBufferCloud"};
};

} // namespace Quorvel::Render3D
