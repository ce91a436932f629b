#include "engine/drawing/LineRenderer.h"

namespace Engine {
namespace {

constexpr std::size_t PieceSegments = 512;

/// The points of the piece that begins at point `first`, its last one shared with the next piece. The shader makes
/// the vertices from them.
TexelRow MakePiece(std::span<const QVector3D> points, std::size_t first) {
    const auto piece = points.subspan(first, std::min(PieceSegments + 1, points.size() - first));
    std::vector<QVector4D> texels(piece.begin(), piece.end());
    return {TexelFormat::Float4, GpuData(std::move(texels))};
}

} // namespace

LineRenderer::LineRenderer() {
    sharedMaterial = std::make_shared<Material>(Shader::Line);
    SetWidth(1);
    SetColor(Qt::white, Qt::white);
}

void LineRenderer::SetPositions(std::vector<QVector3D> positions) {
    _positions = std::move(positions);
    _pieces.clear();
}

void LineRenderer::AddPosition(const QVector3D& position) {
    // The piece that ends at the last point reaches on to the new one.
    if (_pieces.size() * PieceSegments + 1 >= _positions.size() && !_pieces.empty())
        _pieces.pop_back();
    _positions.push_back(position);
}

void LineRenderer::SetWidth(float width) {
    sharedMaterial->SetFloat("_Width", width);
}

void LineRenderer::SetColor(const QColor& start, const QColor& end) {
    sharedMaterial->SetColor("_StartColor", start);
    sharedMaterial->SetColor("_EndColor", end);
}

void LineRenderer::Draw(DrawList& list) {
    while (_pieces.size() * PieceSegments + 1 < _positions.size())
        _pieces.push_back(MakePiece(_positions, _pieces.size() * PieceSegments));
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
        Shading shading = sharedMaterial->GetShading();
        shading.values["_Points"] = _pieces[piece];
        shading.values["_FirstPoint"] = static_cast<float>(piece * PieceSegments);
        shading.values["_LastPoint"] = static_cast<float>(_positions.size() - 1);
        const std::size_t segments = _pieces[piece].texels.Items<QVector4D>().size() - 1;
        list.push_back({std::move(shading), {Topology::Triangles, 6 * segments}});
    }
}

} // namespace Engine
