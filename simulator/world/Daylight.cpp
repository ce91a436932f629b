/*
 * Lights a point with an ambient term plus three directional sources, each with its own shadow
 * map. Building a source casts one ray for each cell of a grid square to its light and stores how
 * high the ray ends. Shading then only compares heights along the light, so shapes that change
 * later keep their old shadows.
 */
#include "simulator/world/Daylight.h"

namespace Simulator::Scenery {

namespace {
constexpr Colour Ambient{0.56f, 0.57f, 0.61f};
} // namespace

Daylight::Daylight(const ShapeTree& shapes)
    : _sources{Source(shapes, {-0.52f, -0.30f, 0.80f}, {0.44f, 0.40f, 0.31f}, 0.06f),
               Source(shapes, {0.55f, -0.25f, 0.80f}, {0.13f, 0.14f, 0.16f}, 0.2f),
               Source(shapes, {0.05f, 0.55f, 0.83f}, {0.13f, 0.14f, 0.16f}, 0.2f)} {}

Colour Daylight::At(Vector point, Vector normal) const {
    // Upright surfaces catch little from above; what bounces off the floor makes up for it.
    Colour light = Ambient * (1.27f - 0.29f * std::abs(normal.z()) - 0.08f * std::abs(normal.y()));
    for (const Source& source : _sources)
        light += source.At(point, normal);
    return light;
}

Daylight::Source::Source(const ShapeTree& shapes, Vector towards, Colour colour, float cellSize)
    : _axes(QQuaternion::rotationTo(Up, towards)), _colour(colour), _cellSize(cellSize) {
    Bounds covered;
    for (const Shape& shape : shapes.Shapes()) {
        const Vector half = shape.Extent().Size() / 2;
        // The dot products with the absolute axes give the half size of the turned box: half sizes
        // of 1 along an axis of (0.6, 0, 0.8) reach 1.4.
        const Vector reach(Dot(Abs(_axes.x), half), Dot(Abs(_axes.y), half), Dot(Abs(_axes.z), half));
        const Vector centre = _axes.ToLocal(shape.Extent().Centre());
        covered.Add({centre - reach, centre + reach});
    }
    _corner = {covered.low.x(), covered.low.y(), 0};
    // The two extra columns make up for the rounding down and leave a right-hand neighbour to
    // blend with: 1.1 across in cells of 0.2 gives 7.
    _columns = static_cast<int>(covered.Size().x() / cellSize) + 2;
    _rows = static_cast<int>(covered.Size().y() / cellSize) + 2;

    const float start = covered.high.z() + 1;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const Vector cell(static_cast<float>(column) * cellSize, static_cast<float>(row) * cellSize, start);
            _tops.push_back(start - shapes.Cast({_axes.ToWorld(_corner + cell), -_axes.z}).distance);
        }
    }
}

Colour Daylight::Source::At(Vector point, Vector normal) const {
    const float facing = Dot(normal, _axes.z);
    if (facing <= 0)
        return {};

    // Lifted off the surface, which would otherwise shade itself between the cells.
    const Vector place = _axes.ToLocal(point + normal * (_cellSize * 1.3f)) - _corner;
    // The limit keeps column + 1 inside the map. With 7 columns u stops at 5.999, so the last pair
    // read is 5 and 6.
    const float u = std::clamp(place.x() / _cellSize, 0.0f, static_cast<float>(_columns) - 1.001f);
    const float v = std::clamp(place.y() / _cellSize, 0.0f, static_cast<float>(_rows) - 1.001f);
    const int column = static_cast<int>(u);
    const int row = static_cast<int>(v);
    const float right = u - static_cast<float>(column);
    const float down = v - static_cast<float>(row);

    // Cells are compared first and blended afterwards, which gives a lit share from 0 to 1. With
    // right at 0.25 and only the left cell lit, it is 0.75.
    const auto litAlong = [&](int line) {
        const float* tops = &_tops[line * _columns + column];
        return (place.z() >= tops[0] ? 1 - right : 0) + (place.z() >= tops[1] ? right : 0);
    };
    return _colour * (facing * (litAlong(row) * (1 - down) + litAlong(row + 1) * down));
}

} // namespace Simulator::Scenery
