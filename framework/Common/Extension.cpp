/*
 * Adds components to scene objects, by name or down a whole tree, and turns, moves and fades what
 * is there. Both adders look for a fitting component first and leave an existing one as it is.
 */
#include "framework/Common/Extension.h"

#include "engine/drawing/MeshFilter.h"
#include "engine/scene/MeshCollider.h"
#include "engine/widgets/ImageWidget.h"
#include "framework/Common/ComponentRegistry.h"

namespace Dunmoral::Extension {

Engine::Component& AddComponentByString(Engine::SceneObject& object, const QString& componentName) {
    for (Engine::Component& component : object.Components()) {
        // typeid looks at the object's own class, so a component of a derived class does not
        // answer to its base's name.
        if (ComponentRegistry::IsNamed(typeid(component), componentName))
            return component;
    }
    return object.AddComponent(ComponentRegistry::Create(componentName));
}

void AddMeshFilterColliderLoop(Engine::SceneObject& node, bool enable) {
    const auto* filter = node.GetComponent<Engine::MeshFilter>();
    // A node that is passed over does not end the walk; its children are still visited.
    if (filter && filter->mesh && !node.GetComponent<Engine::Collider>()) {
        auto& collider = node.AddComponent<Engine::MeshCollider>();
        collider.sharedMesh = filter->mesh;
        collider.enabled = enable;
    }
    for (Engine::SceneObject& child : node.Children())
        AddMeshFilterColliderLoop(child, enable);
}

QVector3D ToAngle(const QVector3D& vector3, float angle, const QVector3D& center, const QVector3D& direction) {
    // `vector3` is an offset from the centre, not a place in the world: (1, 0, 0) turned by 90
    // about +z with centre (5, 0, 0) gives (5, 1, 0).
    return center + QQuaternion::fromAxisAndAngle(direction, angle).rotatedVector(vector3);
}

QVector3D FromToMoveRotation(const QVector3D& vector3, const QVector3D& location, const QVector3D& direction) {
    return location + Engine::LookRotation(direction, direction).rotatedVector(vector3);
}

void SetAlpha(Engine::ImageWidget& image, float alpha) {
    QColor color = image.HasColor() ? image.Color() : QColor(Qt::white);
    color.setAlphaF(std::clamp(alpha, 0.0F, 1.0F));
    image.SetColor(color);
}

} // namespace Dunmoral::Extension
