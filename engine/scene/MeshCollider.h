/*
 * A collider that shares ownership of a mesh it cannot modify.
 */
#pragma once

#include "engine/scene/Collider.h"

#include <memory>

namespace Engine {

class Mesh;

class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> sharedMesh;
};

} // namespace Engine
