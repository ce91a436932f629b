#pragma once

#include "engine/drawing/Drawable.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws "ParticleCount" standing particles, each from its texel of "PositionMap" and of "ColorMap".
class ParticleEffect : public Component, public Drawable {
public:
    /// See shaders/Particles.vert.
    Material properties{Shader::Particles};

    void Draw(DrawList& list) override;
};

} // namespace Engine
