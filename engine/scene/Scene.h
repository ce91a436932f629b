#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Owns the scene objects and calls their components' steps, in the order in which the components were added.
/// An exception ends the step that threw it, and is logged.
class Scene {
public:
    Scene() = default;
    ~Scene();

    static Scene& Current();

    SceneObject& CreateObject(QString name) { return _root.CreateChild(std::move(name)); }

    /// A new object at the top of the scene with one component.
    template <std::derived_from<Component> T, typename... Args>
    T& Create(QString objectName, Args&&... arguments) {
        return CreateObject(std::move(objectName)).AddComponent<T>(std::forward<Args>(arguments)...);
    }

    auto Objects() const { return _root.Children(); }

    enum class Search { ActiveOnly, IncludeInactive };

    template <typename T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        for (Component* component : _components) {
            auto* match = component->IsAlive() ? dynamic_cast<T*>(component) : nullptr;
            if (match && (search == Search::IncludeInactive || component->Object().IsActiveInHierarchy()))
                return match;
        }
        return nullptr;
    }

    /// Calls `visit` for every T on an active object.
    template <typename T, typename Visit>
    void ForEachActive(Visit visit) const {
        ForEach([&visit](Component& component) {
            auto* match = dynamic_cast<T*>(&component);
            if (match && component.Object().IsActiveInHierarchy())
                visit(*match);
        });
    }

    /// Hands a message of the platform to every component of the objects with that name.
    void SendMessage(const QString& objectName, const QString& method, const QString& payload);

    /// Runs every creation step, then every start step.
    void Start();

    /// Runs every quit step, then destroys the objects, the newest first.
    void Quit();

private:
    friend class Runtime;
    friend class SceneObject;

    void Enlist(Component& component);
    void RunFrame();
    void FreeDestroyed();
    void StartPending();
    static void RunCreationStep(Component& component);
    void ForEach(const std::function<void(Component&)>& step) const;

    bool _running = false;
    SceneObject _root{*this, nullptr, {}};
    std::vector<Component*> _components;
    std::vector<std::unique_ptr<SceneObject>> _destroyedObjects;
    std::vector<std::unique_ptr<Component>> _destroyedComponents;
};

} // namespace Engine
