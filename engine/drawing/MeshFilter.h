#pragma once

#include "engine/drawing/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace Engine
