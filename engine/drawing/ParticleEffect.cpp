/*
 * Draws as many points as the shading itself says, so the count and the values come from the same
 * moment.
 */
#include "engine/drawing/ParticleEffect.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void ParticleEffect::Draw(DrawList& list) {
    Shading shading = properties.GetShading();
    // No count means no points. One that was not set as unsigned makes std::get throw.
    const Geometry particles{Topology::Points, std::get<unsigned>(shading.values.value("ParticleCount", 0U))};
    list.push_back({std::move(shading), particles, Object().GetTransform().LocalToWorld()});
}

} // namespace Engine
