#include "bench/Limits.h"

#include "engine/core/Format.h"

namespace Bench {

void Limits::Check(benchmark::State& state, void (*measure)(Limits&)) {
    Limits limits(state);
    try {
        for ([[maybe_unused]] auto iteration : state)
            measure(limits);
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    if (limits._missed.isEmpty())
        return;

    // The error is printed in place of the counters.
    QString message = "Missed " + limits._missed.join(", ") + ':';
    for (const auto& [name, counter] : state.counters)
        message += Engine::Format(" {0}={1:g}", name, counter.value);
    state.SkipWithError(qUtf8Printable(message));
}

void Limits::Judge(const char* name, double figure, bool holds) {
    Note(name, figure);
    if (!holds)
        _missed += name;
}

} // namespace Bench
