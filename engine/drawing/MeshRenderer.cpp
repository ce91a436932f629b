/*
 * Looks the mesh up anew for each drawing or measuring, so a filter or mesh that was swapped
 * counts at once.
 */
#include "engine/drawing/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void MeshRenderer::Draw(DrawList& list) {
    if (const Mesh* mesh = FindMesh(); mesh && sharedMaterial)
        list.push_back({sharedMaterial->GetShading(), mesh->GetGeometry(), Object().GetTransform().LocalToWorld()});
}

Bounds MeshRenderer::MeasureBounds() const {
    const Mesh* mesh = FindMesh();
    // The mesh's box is as old as its last RecalculateBounds. Without a mesh, a box of no size is
    // moved to the object's position.
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(Object().GetTransform().LocalToWorld());
}

const Mesh* MeshRenderer::FindMesh() const {
    const auto* filter = Object().GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

} // namespace Engine
