#pragma once

#include "engine/core/Lifetime.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <vector>

namespace Engine {

/// Refers to a started task without keeping it alive. An empty or finished one is safe to use.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;

    /// A task that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningTask> _task;
};

/// Owns timed tasks, which end with it. Components are task owners; their collaborators can be too.
class TaskOwner : public Lifetime {
public:
    TaskOwner() = default;
    ~TaskOwner();

    /// Runs `task` at once, up to its first wait. An exception ends that task alone and is logged.
    TaskHandle StartTask(Task<> task);

    void StopAllTasks();

private:
    std::vector<std::shared_ptr<RunningTask>> _tasks;
};

} // namespace Engine
