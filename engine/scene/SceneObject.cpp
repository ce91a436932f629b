/*
 * Keeps the tree of scene objects, in which each object owns its components and children. Adding a
 * component enlists it with the scene; destroying one moves its ownership to the scene's destroyed
 * lists, so that the memory outlasts the steps still running. Activation passes down the tree and
 * halts at a child that is itself inactive.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// `wanted` must be among `owners`, since the search result is used as it is.
template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    const auto found = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    auto owner = std::move(*found);
    owners.erase(found);
    return owner;
}

/// A copy to walk while the steps that are called add and destroy.
template <typename T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owners) {
    const auto pointers = owners | std::views::transform(&std::unique_ptr<T>::get);
    return {pointers.begin(), pointers.end()};
}

} // namespace

SceneObject::SceneObject(Scene& scene, SceneObject* parent, QString name)
    : _scene(scene), _parent(parent), _name(std::move(name)), _transform(parent ? &parent->_transform : nullptr) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateChild(QString name) {
    return *_children.emplace_back(std::make_unique<SceneObject>(_scene, this, std::move(name)));
}

void SceneObject::SetActive(bool active) {
    const bool wasActive = IsActiveInHierarchy();
    _active = active;
    // Below an inactive parent the object is inactive before and after, so nobody is told; the new
    // _active counts once the parent is activated.
    if (wasActive != IsActiveInHierarchy())
        PropagateActivation(active);
}

void SceneObject::PropagateActivation(bool active) {
    for (Component* component : Snapshot(_components)) {
        // A component in stage Added is passed over, because its creation step calls OnEnable()
        // itself.
        if (!active)
            component->StopAllTasks();
        else if (component->_stage == Component::Stage::Created || component->_stage == Component::Stage::Started)
            RunLogged([component] { component->OnEnable(); });
    }
    for (SceneObject* child : Snapshot(_children)) {
        if (child->_active)
            child->PropagateActivation(active);
    }
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before enlisting, as a running scene runs the creation step at once, and that needs
    // Object().
    added._object = this;
    _scene.Enlist(added);
    return added;
}

void SceneObject::Release(Component& component) {
    _scene._destroyedComponents.push_back(Extract(_components, &component));
}

void SceneObject::Destroy() {
    if (!IsAlive())
        return;
    // Ended first, so that a Destroy() of this object from one of the steps below returns at once.
    EndLife();
    for (Component* component : Snapshot(_components))
        component->Destroy();
    for (SceneObject* child : Snapshot(_children))
        child->Destroy();
    // The scene holds its root by value, so there is no owner to take it from.
    if (_parent)
        _scene._destroyedObjects.push_back(Extract(_parent->_children, this));
}

} // namespace Engine
