#include "engine/drawing/LineRenderer.h"

namespace Engine {
namespace {

constexpr std::size_t PieceSegments = 512;

/// The piece that begins at point `first`. Two vertices a point, with the line's direction as their normal; the shader
/// moves them apart.
Geometry MakeRibbon(std::span<const QVector3D> points, std::size_t first) {
    const std::size_t end = std::min(first + PieceSegments + 1, points.size());
    const std::size_t count = 2 * (end - first);
    std::vector<QVector3D> positions;
    std::vector<QVector3D> directions;
    positions.reserve(count);
    directions.reserve(count);
    for (std::size_t i = first; i < end; ++i) {
        positions.insert(positions.end(), 2, points[i]);
        directions.insert(directions.end(), 2, points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
    }
    return {Topology::TriangleStrip, count, GpuData(std::move(positions)), GpuData(std::move(directions))};
}

} // namespace

LineRenderer::LineRenderer() {
    sharedMaterial = std::make_shared<Material>(Shader::Line);
    SetWidth(1, 1);
    SetColor(Qt::white, Qt::white);
}

void LineRenderer::SetPositions(std::vector<QVector3D> positions) {
    _positions = std::move(positions);
    _ribbon.clear();
}

void LineRenderer::AddPosition(const QVector3D& position) {
    // The piece that ends at the last point turns towards the new one.
    if (_ribbon.size() * PieceSegments + 1 >= _positions.size() && !_ribbon.empty())
        _ribbon.pop_back();
    _positions.push_back(position);
}

void LineRenderer::SetWidth(float start, float end) {
    sharedMaterial->SetFloat("_StartWidth", start);
    sharedMaterial->SetFloat("_EndWidth", end);
}

void LineRenderer::SetColor(const QColor& start, const QColor& end) {
    sharedMaterial->SetColor("_StartColor", start);
    sharedMaterial->SetColor("_EndColor", end);
}

void LineRenderer::Draw(DrawList& list) {
    while (_ribbon.size() * PieceSegments + 1 < _positions.size())
        _ribbon.push_back(MakeRibbon(_positions, _ribbon.size() * PieceSegments));
    for (std::size_t piece = 0; piece < _ribbon.size(); ++piece) {
        Shading shading = sharedMaterial->GetShading();
        shading.values["_FirstPoint"] = static_cast<float>(piece * PieceSegments);
        shading.values["_LastPoint"] = static_cast<float>(_positions.size() - 1);
        list.push_back({std::move(shading), _ribbon[piece]});
    }
}

} // namespace Engine
