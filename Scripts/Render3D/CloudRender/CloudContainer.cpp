/*
 * Builds a scene object with one of three point renderers on it, and resets or frees the pair. The
 * type selects a function that adds the components; Reset and Release then reach the renderer
 * through ICloud alone.
 */
#include "Scripts/Render3D/CloudRender/CloudContainer.h"

#include "Scripts/Render3D/CloudRender/Clouds/ComputeBufferCloud.h"
#include "Scripts/Render3D/CloudRender/Clouds/MeshCloud.h"
#include "Scripts/Render3D/CloudRender/Clouds/VFXCloud.h"
#include "engine/core/Error.h"

namespace Quorvel::Render3D {
namespace {

void MakeVfxCloud(Engine::SceneObject& object) {
    // The right side of an assignment is evaluated first, so the effect is on the object before
    // the VFXCloud is.
    object.AddComponent<VFXCloud>().vfx = &object.AddComponent<Engine::ParticleEffect>();
}

void MakeMeshCloud(Engine::SceneObject& object) {
    object.AddComponent<Engine::MeshFilter>();
    object.AddComponent<Engine::MeshRenderer>().sharedMaterial =
        std::make_shared<Engine::Material>(Engine::Shader::MeshPoints);
    object.AddComponent<MeshCloud>();
}

void MakeComputeBufferCloud(Engine::SceneObject& object) {
    object.AddComponent<ComputeBufferCloud>();
}

} // namespace

CloudContainer::CloudContainer(CloudContainerType type, Engine::SceneObject& parent) : containerType(type) {
    const Template fill = GetTemplate(type);
    // Checked before the child is made, so that an unknown type leaves no empty object below the
    // parent.
    if (!fill)
        throw Engine::Error(Engine::Format("There is no point renderer {0}.", type));
    obj = &parent.CreateChild("CloudContainer");
    fill(*obj);
    cloud = obj->GetComponent<ICloud>();
}

std::uint32_t CloudContainer::GetMaxPointCount(CloudContainerType type) {
    switch (type) {
    case CloudContainerType::VFX: return VFXCloud::GetMaxPointCount();
    case CloudContainerType::Mesh: return MeshCloud::GetMaxPointCount();
    case CloudContainerType::ComputeBuffer: return ComputeBufferCloud::GetMaxPointCount();
    }
    // Reached only by a value outside the enum, such as a cast 7; CloudManager then makes no
    // containers.
    return 0;
}

CloudContainer::Template CloudContainer::GetTemplate(CloudContainerType type) {
    switch (type) {
    case CloudContainerType::VFX: return MakeVfxCloud;
    case CloudContainerType::Mesh: return MakeMeshCloud;
    case CloudContainerType::ComputeBuffer: return MakeComputeBufferCloud;
    }
    return nullptr;
}

void CloudContainer::Reset(std::uint32_t pointCount, std::uint32_t pointSize, float pointTransparency) {
    obj->SetActive(false);
    needApply = false;
    cloud->Reinit(pointCount);
    cloud->SetPointSize(pointSize);
    cloud->SetPointTransparency(pointTransparency);
}

void CloudContainer::Release() {
    cloud->Release();
    // Both pointers are null afterwards, so neither Reset nor Release may follow.
    std::exchange(cloud, nullptr)->Destroy();
    std::exchange(obj, nullptr)->Destroy();
}

} // namespace Quorvel::Render3D
