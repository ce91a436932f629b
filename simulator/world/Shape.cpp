/*
 * Does the geometry of stretched and turned solids by mapping the problem onto a unit form centred
 * on zero. Intersect moves the ray into that space and overlaps the spans in which it is inside;
 * RandomSurfacePoint goes the other way, from a unit point back to the world. NormalAt and
 * FinishAt expect a point on the surface, such as those two produce. The constructor derives the
 * areas, the inverse half size and the extent once, and later calls only read them.
 */
#include "simulator/world/Shape.h"

namespace Simulator::Scenery {

namespace {

/// The stretch of a ray that lies inside a solid; empty when `enter` is past `leave`.
struct Span {
    float enter, leave;

    Span operator&(Span other) const { return {std::max(enter, other.enter), std::min(leave, other.leave)}; }
};

// A ray parallel to the slab divides by zero and relies on infinities: an origin of 0 gives an
// endless span, and an origin of 2 gives one that ends at minus infinity and so counts as a miss.
Span InsideUnitSlab(float origin, float direction) {
    const float inverse = 1 / direction;
    const float a = (-1 - origin) * inverse;
    const float b = (1 - origin) * inverse;
    return {std::min(a, b), std::max(a, b)};
}

Span InsideUnitSphere(Vector origin, Vector direction) {
    // Measured from the closest approach, which keeps its precision for a thin rod far away.
    const float inverseSpeed = 1 / std::max(Dot(direction, direction), 1e-12f);
    const float closest = -Dot(origin, direction) * inverseSpeed;
    const float depth = 1 - (origin + direction * closest).lengthSquared();
    // An entry at infinity keeps the span empty whatever it is overlapped with.
    if (depth < 0)
        return {Missed, 0};
    // A ray along a cylinder's axis has no flat direction, and the lower bound on the speed then
    // makes this huge: a million for a depth of 1. The end caps alone decide the span.
    const float half = std::sqrt(depth * inverseSpeed);
    return {closest - half, closest + half};
}

Vector Flat(Vector v) {
    return {v.x(), v.y(), 0};
}

Vector AreasByAxis(Shape::Form form, Vector half) {
    // A face measures four times the product of its half sizes and a box has two for each axis,
    // hence the 8. For a unit sphere the three shares add up to 4 Pi.
    const Vector quarterFaces(half.y() * half.z(), half.x() * half.z(), half.x() * half.y());
    switch (form) {
    case Shape::Form::Box: return quarterFaces * 8;
    case Shape::Form::Cylinder: return quarterFaces * 2 * Pi;
    case Shape::Form::Ellipsoid: return quarterFaces * 4 * Pi / 3;
    }
    Q_UNREACHABLE();
}

} // namespace

Shape::Shape(Form form, Vector centre, Vector halfSize, const QQuaternion& turn, Material material)
    : _form(form), _centre(centre), _axes(turn), _inverseHalfSize(Vector(1, 1, 1) / halfSize), _halfSize(halfSize),
      _areas(AreasByAxis(form, halfSize)), _material(std::move(material)) {
    // The extent of the turned box around the form. Half sizes of 2 and 1 turned by 45 degrees
    // reach about 2.12 along x. For round forms it can be larger than needed, but never too small.
    const Vector reach = Abs(_axes.x) * halfSize.x() + Abs(_axes.y) * halfSize.y() + Abs(_axes.z) * halfSize.z();
    _extent = {centre - reach, centre + reach};
}

float Shape::Intersect(const Ray& ray) const {
    // The direction is scaled but not brought back to length 1, so distances found in unit space
    // hold for the original ray as well.
    const Vector origin = _axes.ToLocal(ray.origin - _centre) * _inverseHalfSize;
    const Vector direction = _axes.ToLocal(ray.direction) * _inverseHalfSize;
    const auto slab = [&](int axis) { return InsideUnitSlab(origin[axis], direction[axis]); };

    Span inside{};
    switch (_form) {
    case Form::Box: inside = slab(0) & slab(1) & slab(2); break;
    case Form::Cylinder: inside = InsideUnitSphere(Flat(origin), Flat(direction)) & slab(2); break;
    case Form::Ellipsoid: inside = InsideUnitSphere(origin, direction); break;
    }
    // A ray that starts inside the shape counts as a miss, because its entry lies behind it.
    return inside.enter > 0 && inside.enter <= inside.leave ? inside.enter : Missed;
}

Vector Shape::RandomSurfacePoint(Random& random) const {
    return _centre + _axes.ToWorld(RandomUnitPoint(random) * _halfSize);
}

Vector Shape::RandomUnitPoint(Random& random) const {
    // Picks an axis in proportion to its area: with areas 2, 3 and 5, a pick of 4 passes the first
    // bound but not the second and gives axis 1.
    const float pick = random.Next() * Area();
    const int axis = (pick >= _areas.x()) + (pick >= _areas.x() + _areas.y());
    const float side = std::copysign(1.0f, random.Between(-1, 1));
    const float u = random.Between(-1, 1);
    const float v = random.Between(-1, 1);
    switch (_form) {
    case Form::Box: return axis == 0 ? Vector(side, u, v) : axis == 1 ? Vector(u, side, v) : Vector(u, v, side);
    // The root spreads points evenly over a cap: half the radius holds a quarter of the area, and
    // a root below 0.5 needs a v below 0.25.
    case Form::Cylinder: return axis == 2 ? Polar(std::sqrt(std::abs(v)), u * Pi, side) : Polar(1, u * Pi, v);
    // Bands of equal height on a sphere have equal areas, so an even v gives an even spread before
    // stretching.
    case Form::Ellipsoid: return Polar(std::sqrt(1 - v * v), u * Pi, v);
    }
    Q_UNREACHABLE();
}

Vector Shape::NormalAt(Vector point) const {
    const Vector unit = _axes.ToLocal(point - _centre) * _inverseHalfSize;
    const Vector reach = Abs(unit);
    const auto facing = [](Vector axis, float side) { return axis * std::copysign(1.0f, side); };
    switch (_form) {
    case Form::Box:
        // On a box the coordinate nearest to 1 in size tells the face, which still works when
        // rounding leaves the point slightly off the surface.
        if (reach.x() > std::max(reach.y(), reach.z()))
            return facing(_axes.x, unit.x());
        return reach.y() > reach.z() ? facing(_axes.y, unit.y()) : facing(_axes.z, unit.z());
    case Form::Cylinder:
        if (reach.z() > Length(Flat(unit)))
            return facing(_axes.z, unit.z());
        // Normals stretch inversely to the shape. With half sizes 2 and 1, the unit point (0.6,
        // 0.8) gives (0.3, 0.8), which leans towards the short axis.
        return Unit(_axes.ToWorld(Flat(unit) * _inverseHalfSize));
    case Form::Ellipsoid: return Unit(_axes.ToWorld(unit * _inverseHalfSize));
    }
    Q_UNREACHABLE();
}

} // namespace Simulator::Scenery
