/*
 * Holds waiting tasks and resumes the due ones, dropping the waits of stopped tasks as well.
 */
#include "engine/tasks/Scheduler.h"

namespace Engine {

void Scheduler::ResumeAt(Duration due, Continuation continuation) {
    _waits.push_back({due, std::move(continuation)});
}

// The count is taken beforehand, so a wait appended by a resumed task is left for the next frame
// even if already due.
void Scheduler::RunFrame(Duration now) {
    // NOLINTNEXTLINE(modernize-loop-convert): a resumed task appends its next wait.
    for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
        if (_waits[i].due <= now)
            std::exchange(_waits[i].continuation, {}).Resume();
    }
    std::erase_if(_waits, [](const Wait& wait) { return !wait.continuation.IsPending(); });
}

} // namespace Engine
