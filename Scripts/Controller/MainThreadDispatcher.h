#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Quorvel {

/// Runs, each frame, the actions that any thread has queued.
class MainThreadDispatcher : public Engine::Component {
public:
    /// Added to the scene on first use; nothing runs before that. Main thread only.
    static MainThreadDispatcher& Instance();

    /// Actions run in order, and one that an action queues runs in the same frame.
    static void ExecuteOnMainThread(std::function<void()> action);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace Quorvel
