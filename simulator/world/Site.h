#pragma once

#include "simulator/world/Shape.h"

#include <vector>

namespace Simulator::Scenery {

/// A place and direction on the floor plan. Shapes are added relative to it, with z measured from the floor.
class Site {
public:
    Site(std::vector<Shape>& shapes, Vector origin) : _shapes(shapes), _origin(origin) {}

    /// A site relative to this one, turned `degrees` to the left.
    Site At(float x, float y, float degrees = 0) const;

    /// `base` is the middle of the underside.
    void Box(Vector base, Vector size, const Material& material) const;
    void Cylinder(Vector base, float radius, float height, const Material& material) const;
    void Ellipsoid(Vector centre, Vector radii, const Material& material) const;
    void Ball(Vector centre, float radius, const Material& material) const;
    void Rod(Vector from, Vector to, float radius, const Material& material) const;
    /// A flat, pointed blade.
    void Leaf(Vector from, Vector to, float width, const Material& material) const;

    /// Numbers that differ from site to site, so that no two plants grow alike.
    Random Variation() const;

private:
    void Add(Shape::Form form, Vector centre, Vector halfSize, const Material& material,
             const QQuaternion& turn = {}) const;

    std::vector<Shape>& _shapes;
    Vector _origin;
    QQuaternion _turn;
};

} // namespace Simulator::Scenery
