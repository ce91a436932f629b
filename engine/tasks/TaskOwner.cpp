/*
 * Runs a started task from wait to wait. The owner holds it by shared pointer, while handles and
 * continuations only watch it, so one that has ended is not resumed. Each resumption passes
 * through RunningTask::Resume(), which logs a failure and frees the coroutine once it is over.
 */
#include "engine/tasks/TaskOwner.h"

#include "engine/core/Error.h"

namespace Engine {

/// A started task, with every task that it awaits.
class RunningTask : public std::enable_shared_from_this<RunningTask> {
public:
    explicit RunningTask(Task<> task) : _task(std::move(task)) {}

    bool IsRunning() const { return !_stopped; }

    void Start() {
        // Awaited tasks copy this root, so it must be set before the first run; in the constructor
        // weak_from_this() would still be empty.
        _task->_coroutine.promise().root = weak_from_this();
        Resume(_task->_coroutine);
    }

    void Resume(std::coroutine_handle<> coroutine) {
        _executing = true;
        coroutine.resume();
        _executing = false;

        // `coroutine` may be an inner task, but only a failure that reaches the outermost one is
        // logged.
        const auto root = _task->_coroutine;
        if (root.promise().failure)
            LogException(root.promise().failure);
        if (_stopped || root.done())
            Stop();
    }

    void Stop() {
        _stopped = true;
        // A frame cannot be destroyed under its own feet; Resume does it at the next wait.
        if (!_executing)
            _task.reset();
    }

private:
    std::optional<Task<>> _task;
    bool _executing = false;
    bool _stopped = false;
};

bool Continuation::IsPending() const {
    return TaskHandle(_root).IsRunning();
}

void Continuation::Resume() {
    // The locked pointer keeps the task alive while it runs, even if its owner lets go of it.
    if (const auto root = std::exchange(_root, {}).lock(); root && root->IsRunning())
        root->Resume(_coroutine);
}

bool TaskHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() {
    if (const auto task = _task.lock())
        task->Stop();
}

TaskOwner::~TaskOwner() {
    StopAllTasks();
}

TaskHandle TaskOwner::StartTask(Task<> task) {
    // An owner whose life has ended destroys `task` without running it.
    if (!IsAlive())
        return {};
    std::erase_if(_tasks, [](const auto& running) { return !running->IsRunning(); });
    const auto running = std::make_shared<RunningTask>(std::move(task));
    _tasks.push_back(running);
    running->Start();
    return TaskHandle(running);
}

void TaskOwner::StopAllTasks() {
    // The list is emptied first, so that destructors run by Stop() may use this owner without
    // disturbing the walk.
    for (const auto& task : std::exchange(_tasks, {}))
        task->Stop();
}

} // namespace Engine
