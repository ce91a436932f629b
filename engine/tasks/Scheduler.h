#pragma once

#include "engine/core/Clock.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace Engine {

/// Holds the tasks that wait for a later frame.
class Scheduler {
public:
    /// Resumes `continuation` in the first frame after this one whose time is `due` or later.
    void ResumeAt(Duration due, Continuation continuation);

    /// Resumes what is due, in the order in which it began to wait.
    void RunFrame(Duration now);

private:
    struct Wait {
        Duration due;
        Continuation continuation;
    };

    std::vector<Wait> _waits;
};

} // namespace Engine
