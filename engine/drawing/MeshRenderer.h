#pragma once

#include "engine/drawing/MeshFilter.h"
#include "engine/drawing/Renderer.h"

namespace Engine {

/// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;

protected:
    Bounds MeasureBounds() const override;

private:
    const Mesh* FindMesh() const;
};

} // namespace Engine
