#include "Scripts/Controller/MainThreadDispatcher.h"

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"

#include <mutex>
#include <queue>

namespace Quorvel {
namespace {

Engine::WeakRef<MainThreadDispatcher> instance;

/// Recursive, because the actions run under it and may queue more.
std::recursive_mutex mutex;
std::queue<std::function<void()>> actions;

} // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance)
        instance = &Engine::Scene::Current().Create<MainThreadDispatcher>("MainThreadDispatcher");
    return *instance;
}

void MainThreadDispatcher::ExecuteOnMainThread(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    actions.push(std::move(action));
}

void MainThreadDispatcher::OnCreate() {
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        Object().Destroy();
}

void MainThreadDispatcher::OnFrame() {
    const std::scoped_lock lock(mutex);
    while (!actions.empty()) {
        const auto action = std::move(actions.front());
        actions.pop();
        Engine::RunLogged(action);
    }
}

void MainThreadDispatcher::OnDestroy() {
    if (instance.Get() != this)
        return;
    // What is left refers to a scene that is going.
    const std::scoped_lock lock(mutex);
    actions = {};
}

} // namespace Quorvel
