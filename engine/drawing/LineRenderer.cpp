#include "engine/drawing/LineRenderer.h"

namespace Engine {
namespace {

/// Two vertices a point, with the line's direction as their normal; the shader moves them apart.
Geometry MakeRibbon(std::span<const QVector3D> points) {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> directions;
    positions.reserve(2 * points.size());
    directions.reserve(2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        positions.insert(positions.end(), 2, points[i]);
        directions.insert(directions.end(), 2, points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
    }
    return {Topology::TriangleStrip, 2 * points.size(), GpuData(std::move(positions)), GpuData(std::move(directions))};
}

} // namespace

LineRenderer::LineRenderer() {
    sharedMaterial = std::make_shared<Material>(Shader::Line);
    SetWidth(1, 1);
    SetColor(Qt::white, Qt::white);
}

void LineRenderer::SetPositions(std::vector<QVector3D> positions) {
    _positions = std::move(positions);
    _ribbon.reset();
}

void LineRenderer::AddPosition(const QVector3D& position) {
    _positions.push_back(position);
    _ribbon.reset();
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
    if (_positions.size() < 2)
        return;
    if (!_ribbon) {
        _ribbon = MakeRibbon(_positions);
        sharedMaterial->SetFloat("_LastPoint", static_cast<float>(_positions.size() - 1));
    }
    list.push_back({sharedMaterial->GetShading(), *_ribbon});
}

} // namespace Engine
