#pragma once

#include "Scripts/Common/Enum.h"
#include "Scripts/Render3D/CloudRender/Clouds/ICloud.h"
#include "engine/scene/SceneObject.h"

namespace Quorvel::Render3D {
Q_NAMESPACE

enum class CloudContainerType { VFX, Mesh, ComputeBuffer };
Q_ENUM_NS(CloudContainerType)

/// One link of the ring: a scene object with a point renderer on it.
class CloudContainer : public Engine::Lifetime {
public:
    /// Gives an empty object a renderer, with all that the renderer needs.
    using Template = void (*)(Engine::SceneObject&);

    /// Makes `obj` below `parent`, which frees it unless Release does.
    CloudContainer(CloudContainerType type, Engine::SceneObject& parent);

    /// 0 for a value that names no renderer.
    static std::uint32_t GetMaxPointCount(CloudContainerType type);
    /// Null for a value that names no renderer.
    static Template GetTemplate(CloudContainerType type);

    /// Empties and hides it.
    void Reset(std::uint32_t pointCount, std::uint32_t pointSize, float pointTransparency);
    void Release();

    const CloudContainerType containerType;
    Engine::SceneObject* obj;
    ICloud* cloud = nullptr;
    /// Points were written since the last upload.
    bool needApply = false;
};

} // namespace Quorvel::Render3D
