/*
 * Implements waiting for a time and waiting for a condition.
 */
#include "engine/tasks/Waits.h"

#include "engine/Runtime.h"

namespace Engine {

void Seconds::await_suspend(Continuation continuation) const {
    Runtime::Current().ResumeAfter(ToDuration(_seconds), std::move(continuation));
}

// A condition that holds at the first check causes no wait at all.
Task<> Until(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

} // namespace Engine
