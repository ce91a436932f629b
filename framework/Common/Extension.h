#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine {
class ImageWidget;
}

/// Look-ups in the scene's tree, which include inactive objects, and two transforms of a point.
namespace Dunmoral::Extension {

template <std::derived_from<Engine::Component> T>
T& GetOrAddComponent(Engine::SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

/// The object's component of that name, or else a new one from the ComponentRegistry.
Engine::Component& AddComponentByString(Engine::SceneObject& object, const QString& componentName);

/// The T of the nearest ancestor that has one; the node's own does not count.
template <typename T>
T* GetComponentInParentLoop(const Engine::SceneObject& node) {
    for (const Engine::SceneObject* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (T* component = ancestor->GetComponent<T>())
            return component;
    }
    return nullptr;
}

/// Appends the first T of the node and of each object below it, depth first.
template <typename T>
void GetComponentsInChildrenLoop(const Engine::SceneObject& node, std::vector<T*>& list) {
    if (T* component = node.GetComponent<T>())
        list.push_back(component);
    for (const Engine::SceneObject& child : node.Children())
        GetComponentsInChildrenLoop(child, list);
}

/// Gives a mesh collider to each object, from the node down, that has a mesh and no collider.
void AddMeshFilterColliderLoop(Engine::SceneObject& node, bool enable);

/// Turns `vector3` by `angle` degrees about the axis `direction` through the origin, then moves it by `center`.
QVector3D ToAngle(const QVector3D& vector3, float angle, const QVector3D& center, const QVector3D& direction);

/// Turns `vector3` the shortest way that takes +z onto `direction`, then moves it by `location`.
QVector3D FromToMoveRotation(const QVector3D& vector3, const QVector3D& location, const QVector3D& direction);

/// An image that has no colour of its own yet counts as white.
void SetAlpha(Engine::ImageWidget& image, float alpha);

} // namespace Dunmoral::Extension
