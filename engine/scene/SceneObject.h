#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <QString>

#include <concepts>
#include <memory>
#include <ranges>
#include <vector>

namespace Engine {

class Scene;

/// A named node of the scene: a place in space that owns components and child objects.
class SceneObject : public Lifetime {
public:
    SceneObject(Scene& scene, SceneObject* parent, QString name);
    ~SceneObject();

    const QString& Name() const { return _name; }
    void SetName(QString name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// None for an object at the top of the scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    auto Children() const { return _children | std::views::transform(Dereference<SceneObject>); }
    SceneObject& CreateChild(QString name);

    bool IsActiveSelf() const { return _active; }
    bool IsActiveInHierarchy() const { return _active && (!_parent || _parent->IsActiveInHierarchy()); }

    /// The components of an inactive object get no frames, and lose the tasks that they were running.
    void SetActive(bool active);

    template <std::derived_from<Component> T, typename... Args>
    T& AddComponent(Args&&... arguments) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    Component& AddComponent(std::unique_ptr<Component> component);
    auto Components() const { return _components | std::views::transform(Dereference<Component>); }

    template <typename T>
    T* GetComponent() const {
        for (Component& component : Components()) {
            if (auto* match = dynamic_cast<T*>(&component))
                return match;
        }
        return nullptr;
    }

    /// The first T on this object or below it, depth first, inactive objects included.
    template <typename T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child)
            match = (*child)->GetComponentInChildren<T>();
        return match;
    }

    /// Destroys the components and children now; the memory goes at the end of the frame.
    void Destroy();

private:
    friend class Component;

    template <typename T>
    static T& Dereference(const std::unique_ptr<T>& pointer) {
        return *pointer;
    }

    void Release(Component& component);
    void PropagateActivation(bool active);

    Scene& _scene;
    SceneObject* _parent;
    QString _name;
    Transform _transform;
    bool _active = true;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

} // namespace Engine
