/*
 * Writes each point into one texel of a position texture and one of a colour texture, which a
 * particle effect reads. Reinit makes both textures and binds them to the effect, and the setters
 * fill texels that the Apply methods then hand on.
 */
#include "Scripts/Render3D/CloudRender/Clouds/VFXCloud.h"

#include "Scripts/Render3D/SceneAxes.h"

namespace Quorvel::Render3D {

void VFXCloud::Reinit(std::uint32_t pointCount) {
    Release();
    const std::uint32_t width = std::min(pointCount, GetMaxPointCount());
    // The base gets the limited width too, so that each BGRs array matches the colour texture's
    // length in SetColors. A request for 100,000 points gives 16384 in both.
    ICloud::Reinit(width);
    PositionMap = std::make_shared<Engine::DataTexture>("PositionMap", width, Engine::TexelFormat::Float4);
    ColorMap = std::make_shared<Engine::DataTexture>("ColorMap", width, Engine::TexelFormat::Byte4);
    vfx->properties.SetTexture("PositionMap", PositionMap);
    vfx->properties.SetTexture("ColorMap", ColorMap);
    vfx->properties.SetUInt("ParticleCount", width);
}

void VFXCloud::Release() {
    PositionMap.reset();
    ColorMap.reset();
}

void VFXCloud::SetPosition(std::uint32_t posIndex, float x, float y, float z) {
    PositionMap->SetPixel(posIndex, {ToScenePosition(x, y, z), 1});
}

void VFXCloud::SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    ColorMap->SetPixel(posIndex, ToBgr(r, g, b));
}

void VFXCloud::ApplyAll() {
    ApplyPosition();
    ApplyColor();
}

} // namespace Quorvel::Render3D
