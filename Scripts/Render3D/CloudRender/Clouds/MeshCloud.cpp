/*
 * Keeps positions and colours in CPU arrays and copies both into a mesh whenever something is
 * applied. Reinit must run before the other setters, since it sizes the arrays and finds the
 * filter and renderer on the object. Positions and colours that are set stay invisible until one
 * of the Apply methods runs.
 */
#include "Scripts/Render3D/CloudRender/Clouds/MeshCloud.h"

#include "Scripts/Render3D/SceneAxes.h"
#include "engine/scene/SceneObject.h"

namespace Quorvel::Render3D {
namespace {

/// Larger than any scan, so that the bounds never need measuring.
constexpr QVector3D BoundsSize{100'000, 100'000, 100'000};

} // namespace

void MeshCloud::Reinit(std::uint32_t pointCount) {
    Release();
    ICloud::Reinit(pointCount);
    // Up to 65535 points use 16-bit indices, and 65536 or more use 32-bit ones.
    const bool wide = pointCount > std::numeric_limits<std::uint16_t>::max();
    mesh =
        std::make_shared<Engine::Mesh>("MeshCloud", wide ? Engine::IndexFormat::UInt32 : Engine::IndexFormat::UInt16);
    points.assign(pointCount, {});
    // The base Reinit may have reallocated the colour arrays, so the span must be pointed at one
    // again before ApplyAll reads it.
    SetColors(Types::CloudType::TrueColorBased);
    ApplyAll();
    mesh->SetIndicesInOrder(Engine::Topology::Points);

    meshFilter = Object().GetComponent<Engine::MeshFilter>();
    meshRenderer = Object().GetComponent<Engine::MeshRenderer>();
    meshFilter->mesh = mesh;
    SetBounds({}, BoundsSize);
}

void MeshCloud::Release() {
    mesh.reset();
    // The filter is still null when the first Reinit calls Release.
    if (meshFilter)
        meshFilter->mesh.reset();
}

void MeshCloud::SetPointSize(std::uint32_t value) {
    meshRenderer->sharedMaterial->SetFloat("_PointSize", static_cast<float>(value));
}

void MeshCloud::SetPointTransparency(float value) {
    meshRenderer->sharedMaterial->SetFloat("_PointTransparency", value);
}

void MeshCloud::SetPosition(std::uint32_t posIndex, float x, float y, float z) {
    points[posIndex] = ToScenePosition(x, y, z);
}

void MeshCloud::SetColor(std::uint32_t posIndex, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Writes through the span into the BGRs array chosen last, so the colour survives a switch to
    // another type and back.
    colors[posIndex] = ToBgr(r, g, b);
}

void MeshCloud::ApplyAll() {
    mesh->SetVertices(points);
    mesh->SetColors(colors);
}

void MeshCloud::GetBounds(QVector3D& center, QVector3D& size) const {
    const Engine::Bounds bounds = meshRenderer->GetBounds();
    center = bounds.center;
    size = bounds.Size();
}

void MeshCloud::SetBounds(const QVector3D& center, const QVector3D& size) {
    // Bounds takes half the size, the reach from the centre to each side: 100,000 becomes 50,000.
    meshRenderer->SetBounds({center, size / 2});
}

} // namespace Quorvel::Render3D
