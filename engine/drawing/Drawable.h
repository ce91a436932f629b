#pragma once

#include "engine/drawing/Geometry.h"
#include "engine/drawing/Material.h"

namespace Engine {

struct DrawCall {
    Shading shading;
    Geometry geometry;
    QMatrix4x4 localToWorld{};

    bool operator==(const DrawCall&) const = default;
};

using DrawList = std::vector<DrawCall>;

/// For a component that shows in the 3D view while its object is active.
class Drawable {
public:
    /// Called on the main thread, whenever the view looks whether its picture has changed.
    virtual void Draw(DrawList& list) = 0;

protected:
    ~Drawable() = default;
};

} // namespace Engine
