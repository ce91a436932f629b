/*
 * Collects solids as coloured four-cornered faces in three growing lists, from which a mesh is
 * made at the end. Balls and cylinders are outlines handed to AddTurned; that and AddBox pass
 * their faces to AddFace, which keeps vertices, colours and indices in step.
 */
#include "scene/view3d/ModelBuilder.h"

#include "engine/scene/Transform.h"

#include <numbers>

namespace Quorvel::Screens {

void ModelBuilder::AddTurned(std::span<const QVector2D> outline, const QColor& color, const QVector3D& position,
                             const QQuaternion& rotation) {
    constexpr int Sides = 32;
    // Turns the point about the solid's own axis, then tilts it, then moves it. Side 32 is 360
    // degrees and so closes the ring at side 0.
    const auto at = [&](std::size_t point, int side) {
        const auto turn = QQuaternion::fromAxisAndAngle(Engine::Axis::Up, 360.0F * static_cast<float>(side) / Sides);
        return position + rotation * turn * QVector3D(outline[point], 0);
    };
    // Written with point + 1 because size() - 1 would wrap for an empty outline.
    for (std::size_t point = 0; point + 1 < outline.size(); ++point) {
        for (int side = 0; side < Sides; ++side)
            AddFace({at(point, side), at(point, side + 1), at(point + 1, side + 1), at(point + 1, side)}, color);
    }
}

void ModelBuilder::AddBall(float radius, const QColor& color, const QVector3D& position) {
    std::array<QVector2D, 17> outline;
    // Sixteen steps from pole to pole: i = 0 gives (0, -radius), i = 8 (radius, 0) and i = 16 (0,
    // radius).
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / (outline.size() - 1);
        outline[i] = QVector2D(std::sin(angle), -std::cos(angle)) * radius;
    }
    AddTurned(outline, color, position);
}

void ModelBuilder::AddCylinder(float radius, float height, const QColor& color, const QVector3D& position,
                               const QQuaternion& rotation) {
    const float end = height / 2;
    // The first and last points lie on the axis, which closes both ends with discs.
    AddTurned(std::array<QVector2D, 4>{{{0, -end}, {radius, -end}, {radius, end}, {0, end}}}, color, position,
              rotation);
}

void ModelBuilder::AddBox(const QVector3D& size, const QColor& color, const QVector3D& position) {
    // Relies on the order of Corners(): the four corners of a face share one bit of their index,
    // as 0, 1, 3 and 2 lack the 4.
    constexpr std::array<std::array<std::size_t, 4>, 6> Faces{
        {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};
    const auto corners = Engine::Bounds{position, size / 2}.Corners();
    for (const auto& [a, b, c, d] : Faces)
        AddFace({corners[a], corners[b], corners[c], corners[d]}, color);
}

std::shared_ptr<Engine::Mesh> ModelBuilder::Build() const {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(_vertices);
    mesh->SetColors(_colors);
    mesh->SetIndices(_indices);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void ModelBuilder::AddFace(const std::array<QVector3D, 4>& corners, const QColor& color) {
    // Taken before the insertion: the third face starts at 8 and adds 8, 9, 10 and 8, 10, 11.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    _colors.insert(_colors.end(), corners.size(), Engine::ToChannels(color));
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace Quorvel::Screens
