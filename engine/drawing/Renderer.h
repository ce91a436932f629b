#pragma once

#include "engine/drawing/Bounds.h"
#include "engine/drawing/Drawable.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Draws something that takes up room in the scene. Without a material it draws nothing.
class Renderer : public Component, public Drawable {
public:
    std::shared_ptr<Material> sharedMaterial;

    /// In world space.
    Bounds GetBounds() const { return _fixedBounds ? *_fixedBounds : MeasureBounds(); }

    /// Holds from now on, whatever is drawn.
    void SetBounds(const Bounds& bounds) { _fixedBounds = bounds; }

protected:
    virtual Bounds MeasureBounds() const = 0;

private:
    std::optional<Bounds> _fixedBounds;
};

} // namespace Engine
