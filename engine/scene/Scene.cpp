/*
 * Drives components through their steps by walking one list in the order of enlisting. Start() and
 * Enlist() create them, StartPending() starts them and RunFrame() gives them frames, while each
 * component's stage keeps it from being created or started twice. Destroyed components stay in the
 * list, passed over, until FreeDestroyed() drops them.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Error.h"

namespace Engine {

Scene::~Scene() {
    Quit();
}

void Scene::SendMessage(const QString& objectName, const QString& method, const QString& payload) {
    ForEach([&](Component& component) {
        if (component.Object().Name() == objectName)
            component.OnMessage(method, payload);
    });
}

void Scene::Start() {
    // Set before the walk, so that a component added by a creation step is created at once;
    // RunCreationStep() passes over it when the walk gets there.
    _running = true;
    ForEach(RunCreationStep);
    StartPending();
}

void Scene::Quit() {
    // A second Quit(), such as the destructor's, does not repeat the quit steps.
    if (std::exchange(_running, false))
        ForEach([](Component& component) { component.OnQuit(); });
    // No task may wake to find another component gone.
    ForEach([](Component& component) { component.StopAllTasks(); });
    while (!Objects().empty())
        Objects().back().Destroy();
    FreeDestroyed();
}

void Scene::Enlist(Component& component) {
    _components.push_back(&component);
    if (_running)
        RunLogged([&component] { RunCreationStep(component); });
}

void Scene::RunCreationStep(Component& component) {
    if (component._stage != Component::Stage::Added)
        return;
    component._stage = Component::Stage::Created;
    component.OnCreate();
    // OnCreate() may have destroyed the component or deactivated its object.
    if (component.IsAlive() && component.Object().IsActiveInHierarchy())
        component.OnEnable();
}

void Scene::StartPending() {
    ForEach([](Component& component) {
        if (component._stage == Component::Stage::Created && component.Object().IsActiveInHierarchy()) {
            // Set first, so that a start step that throws is not run again in the next frame.
            component._stage = Component::Stage::Started;
            component.OnStart();
        }
    });
}

void Scene::RunFrame() {
    StartPending();
    ForEach([](Component& component) {
        // A component added during this walk is still only Created, and gets its first frame after
        // the next StartPending().
        if (component._stage == Component::Stage::Started && component.Object().IsActiveInHierarchy())
            component.OnFrame();
    });
}

void Scene::FreeDestroyed() {
    if (_destroyedComponents.empty() && _destroyedObjects.empty())
        return;
    // The list must lose its pointers while the components can still be asked whether they are
    // alive.
    std::erase_if(_components, [](const Component* component) { return !component->IsAlive(); });
    // Moved out first, as a destructor may destroy more.
    const auto objects = std::exchange(_destroyedObjects, {});
    const auto components = std::exchange(_destroyedComponents, {});
}

void Scene::ForEach(const std::function<void(Component&)>& step) const {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component& component = *_components[i]; component.IsAlive())
            RunLogged([&] { step(component); });
    }
}

} // namespace Engine
