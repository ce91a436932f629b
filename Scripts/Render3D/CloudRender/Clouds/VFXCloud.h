/*
 * Declares the cloud renderer that passes its points to a particle effect as textures, with point
 * size and transparency as plain effect properties. It has no bounds of its own.
 */
#pragma once

#include "Scripts/Render3D/CloudRender/Clouds/ICloud.h"
#include "engine/drawing/ParticleEffect.h"

namespace Quorvel::Render3D {

/// Feeds a particle effect from two textures of one row: positions and colours.
class VFXCloud final : public ICloud {
public:
    // Nothing in this class sets it. It must point to an effect before Reinit or the size and
    // transparency setters run, as they use it unchecked.
    Engine::ParticleEffect* vfx = nullptr;
    std::shared_ptr<Engine::DataTexture> PositionMap;
    std::shared_ptr<Engine::DataTexture> ColorMap;

    // Reinit cuts larger requests to this number, so slot indices must stay below it even if more
    // points were asked for.
    static constexpr std::uint32_t GetMaxPointCount() { return 16384; }

    void Reinit(std::uint32_t pointCount) override;
    void Release() override;
    void SetPointSize(std::uint32_t value) override { vfx->properties.SetUInt("PixelSize", value); }
    void SetPointTransparency(float value) override { vfx->properties.SetFloat("ParticleTransparency", value); }
    void SetPosition(std::uint32_t posIndex, float x, float y, float z) override;
    void SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    // Replaces all texels at once; ApplyColor must still follow.
    void SetColors(Types::CloudType cloudType) override { ColorMap->SetPixels(Colors(cloudType)); }
    void ApplyPosition() override { PositionMap->Apply(); }
    void ApplyColor() override { ColorMap->Apply(); }
    void ApplyAll() override;
    void GetBounds(QVector3D& /*center*/, QVector3D& /*size*/) const override {}
    void SetBounds(const QVector3D& /*center*/, const QVector3D& /*size*/) override {}
};

} // namespace Quorvel::Render3D
