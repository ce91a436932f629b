/*
 * Turns shapes given in a site's own frame into world shapes. The public helpers work out a centre
 * and half sizes and pass them to Add, which applies the site's origin and turn and appends to the
 * vector that the site refers to. A site made by At writes to that same vector, which must outlive
 * both.
 */
#include "simulator/world/Site.h"

#include <QtMath>

namespace Simulator::Scenery {

namespace {

/// Tips z over to `direction` and keeps y level.
QQuaternion Pointing(Vector direction) {
    // The tilt about y leans z towards +x, and the yaw then swings it round: (1, 0, 0) gives a
    // tilt of 90° and no yaw.
    const float tilt = std::atan2(std::hypot(direction.x(), direction.y()), direction.z());
    return Yaw(qRadiansToDegrees(std::atan2(direction.y(), direction.x()))) *
           QQuaternion::fromAxisAndAngle(0, 1, 0, qRadiansToDegrees(tilt));
}

} // namespace

Site Site::At(float x, float y, float degrees) const {
    Site site = *this;
    // Needs the turn as it is before the next line changes it, since x and y are measured in the
    // parent's frame.
    site._origin += _turn * Vector(x, y, 0);
    site._turn *= Yaw(degrees);
    return site;
}

void Site::Box(Vector base, Vector size, const Material& material) const {
    Add(Shape::Form::Box, base + Up * size.z() / 2, size / 2, material);
}

void Site::Cylinder(Vector base, float radius, float height, const Material& material) const {
    Add(Shape::Form::Cylinder, base + Up * height / 2, {radius, radius, height / 2}, material);
}

void Site::Ellipsoid(Vector centre, Vector radii, const Material& material) const {
    Add(Shape::Form::Ellipsoid, centre, radii, material);
}

void Site::Ball(Vector centre, float radius, const Material& material) const {
    Ellipsoid(centre, {radius, radius, radius}, material);
}

void Site::Rod(Vector from, Vector to, float radius, const Material& material) const {
    Add(Shape::Form::Cylinder, (from + to) / 2, {radius, radius, Length(to - from) / 2}, material, Pointing(to - from));
}

void Site::Leaf(Vector from, Vector to, float width, const Material& material) const {
    Add(Shape::Form::Ellipsoid, (from + to) / 2, {0.012f, width / 2, Length(to - from) / 2}, material,
        Pointing(to - from));
}

Random Site::Variation() const {
    // Tenths of a unit make the seed, so it is the same on each call: (1.2, 0.3) gives 12 * 1000 +
    // 3 = 12003.
    return Random(static_cast<std::uint64_t>(qRound(_origin.x() * 10) * 1000 + qRound(_origin.y() * 10)));
}

void Site::Add(Shape::Form form, Vector centre, Vector halfSize, const Material& material,
               const QQuaternion& turn) const {
    _shapes.emplace_back(form, _origin + _turn * centre, halfSize, _turn * turn, material);
}

} // namespace Simulator::Scenery
