#pragma once

#include "Scripts/Render3D/CloudRender/Clouds/ICloud.h"
#include "engine/drawing/MeshRenderer.h"

namespace Quorvel::Render3D {

/// Keeps a mesh of points, for the mesh filter and the mesh renderer on its object.
class MeshCloud final : public ICloud {
public:
    std::shared_ptr<Engine::Mesh> mesh;
    Engine::MeshFilter* meshFilter = nullptr;
    Engine::MeshRenderer* meshRenderer = nullptr;
    /// In the scene's axes.
    std::vector<QVector3D> points;
    /// One of BGRs.
    std::span<QVector4D> colors;

    static constexpr std::uint32_t GetMaxPointCount() { return std::numeric_limits<std::uint32_t>::max(); }

    void Reinit(std::uint32_t pointCount) override;
    void Release() override;
    void SetPointSize(std::uint32_t value) override;
    void SetPointTransparency(float value) override;
    void SetPosition(std::uint32_t posIndex, float x, float y, float z) override;
    void SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void SetColors(Types::CloudType cloudType) override { colors = Colors(cloudType); }
    void ApplyPosition() override { ApplyAll(); }
    void ApplyColor() override { ApplyAll(); }
    void ApplyAll() override;
    void GetBounds(QVector3D& center, QVector3D& size) const override;
    void SetBounds(const QVector3D& center, const QVector3D& size) override;
};

} // namespace Quorvel::Render3D
