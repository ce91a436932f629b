#pragma once

#include "simulator/world/Materials.h"
#include "simulator/world/Random.h"

#include <limits>

namespace Simulator::Scenery {

inline constexpr float Missed = std::numeric_limits<float>::infinity();

/// A solid that everything in the building is made of: a unit form, stretched, turned and moved into place.
class Shape {
public:
    /// A cylinder's axis is its own z.
    enum class Form { Box, Cylinder, Ellipsoid };

    Shape(Form form, Vector centre, Vector halfSize, const QQuaternion& turn, Material material);

    const Bounds& Extent() const { return _extent; }
    const Material& MadeOf() const { return _material; }
    /// Of the whole surface; an estimate for a stretched round form.
    float Area() const { return _areas.x() + _areas.y() + _areas.z(); }

    /// How far along the ray it enters the shape, or `Missed`.
    float Intersect(const Ray& ray) const;
    Vector RandomSurfacePoint(Random& random) const;
    Vector NormalAt(Vector point) const;
    Finish FinishAt(Vector point) const { return _material.paint(_axes.ToLocal(point - _centre)); }

private:
    Vector RandomUnitPoint(Random& random) const;

    Form _form;
    Vector _centre;
    Axes _axes;
    Vector _inverseHalfSize;
    Vector _halfSize;
    /// How much of the surface faces along each of the shape's own axes.
    Vector _areas;
    Bounds _extent;
    Material _material;
};

} // namespace Simulator::Scenery
