/*
 * Keeps one 16-byte record per point on the CPU and draws them all as points from a GPU buffer.
 * Reinit creates the records, the buffer and the material together. The setters change only the
 * records and raise _changed, and the next Draw uploads the whole array once, however many writes
 * came before it.
 */
#include "Scripts/Render3D/CloudRender/Clouds/ComputeBufferCloud.h"

#include "Scripts/Render3D/SceneAxes.h"
#include "engine/scene/SceneObject.h"

namespace Quorvel::Render3D {

// The high byte holds the shared scale in steps of 16/255, rounded up so that the largest channel
// still fits its byte. White has a largest channel of 1: 15.94 rounds up to 16, the scale is 65025
// / 256 = 254.004, and the result is 0x10FEFEFE. Black still gets a scale of 1, which avoids a
// division by zero. Alpha is not stored.
std::uint32_t ComputeBufferCloud::EncodeColor(const QVector4D& c) {
    const float largest = std::max({c.x(), c.y(), c.z()});
    const float exponent = std::clamp(std::ceil(largest * 255 * 0.0625F), 1.0F, 255.0F);
    const float scale = 65025 / (exponent * 16);
    const auto toByte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0F, 255.0F)); };
    return toByte(c.x() * scale) | toByte(c.y() * scale) << 8 | toByte(c.z() * scale) << 16 | toByte(exponent) << 24;
}

void ComputeBufferCloud::Reinit(std::uint32_t pointCount) {
    Release();
    ICloud::Reinit(pointCount);
    points.assign(pointCount, {{}, EncodeColor({})});
    computeBuffer = std::make_shared<Engine::ComputeBuffer>("ComputeBufferCloud");
    computeBuffer->SetData(points);
    // SetData has just uploaded these records, so the first Draw need not repeat it.
    _changed = false;

    Engine::Material& material = pointMaterial.emplace(PointShader);
    material.EnableKeyword("_COMPUTE_BUFFER");
    material.SetColor("_Tint", PointTint);
    // The transform is read once here; if the object moves later, this matrix does not follow.
    material.SetMatrix("_Transform", Object().GetTransform().LocalToWorld());
    material.SetBuffer("_PointBuffer", computeBuffer);
}

void ComputeBufferCloud::Release() {
    computeBuffer.reset();
    pointMaterial.reset();
}

void ComputeBufferCloud::SetPointSize(std::uint32_t value) {
    // Between Release and Reinit there is no material, and value() throws.
    pointMaterial.value().SetFloat("_PointSize", static_cast<float>(value));
}

void ComputeBufferCloud::SetPosition(std::uint32_t posIndex, float x, float y, float z) {
    points[posIndex].position = ToScenePosition(x, y, z);
    _changed = true;
}

void ComputeBufferCloud::SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Changes the shown record but not BGRs, so a later SetColors replaces this colour.
    points[posIndex].color = EncodeColor(ToBgr(r, g, b));
    _changed = true;
}

void ComputeBufferCloud::SetColors(Types::CloudType cloudType) {
    const auto& colors = Colors(cloudType);
    for (std::size_t k = 0; k < points.size(); ++k)
        points[k].color = EncodeColor(colors[k]);
    _changed = true;
}

void ComputeBufferCloud::Draw(Engine::DrawList& list) {
    if (!pointMaterial)
        return;
    _drawCost.tic();
    if (std::exchange(_changed, false))
        computeBuffer->SetData(points);
    list.push_back({pointMaterial->GetShading(), {Engine::Topology::Points, computeBuffer->Count()}});
    _drawCost.toc();
}

} // namespace Quorvel::Render3D
