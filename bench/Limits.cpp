/*
 * Records figures as benchmark counters and collects the names of those that miss their limits,
 * until Report turns them into one failure. Limits on times and speeds are enforced only in a
 * timed run, the others in every run.
 */
#include "bench/Limits.h"

#include "engine/core/Format.h"

namespace Bench {

bool JudgesTimes() {
    // Read once per process; the variable counts as set even when it is empty.
    static const bool judges = !qEnvironmentVariableIsSet("QUORVEL_BENCH_UNTIMED");
    return judges;
}

benchmark::IterationCount Iterations(benchmark::IterationCount full, benchmark::IterationCount fewest) {
    return JudgesTimes() ? full : fewest;
}

void Limits::Check(benchmark::State& state, void (*measure)(Limits&)) {
    Limits limits(state);
    try {
        for ([[maybe_unused]] auto iteration : state)
            measure(limits);
    } catch (const std::exception& error) {
        // Report is not reached from here, so the failure shows the exception alone.
        return state.SkipWithError(error.what());
    }
    limits.Report();
}

void Limits::TimeAtMost(const char* name, double figure, double limit, std::optional<double> goal) {
    Judge(name, figure, figure <= limit, false);
    NoteGoal(name, goal);
}

void Limits::SpeedAtLeast(const char* name, double figure, double limit, std::optional<double> goal) {
    Judge(name, figure, figure >= limit, false);
    NoteGoal(name, goal);
}

void Limits::Report() {
    if (_missed.isEmpty())
        return;
    // The error is printed in place of the counters.
    QString message = "Missed " + _missed.join(", ") + ':';
    for (const auto& [name, counter] : _state.counters)
        message += Engine::Format(" {0}={1:g}", name, counter.value);
    _state.SkipWithError(qUtf8Printable(message));
}

void Limits::NoteGoal(const char* name, std::optional<double> goal) {
    if (goal)
        Note((QByteArray(name) + "_goal").constData(), *goal);
}

void Limits::Judge(const char* name, double figure, bool holds, bool always) {
    Note(name, figure);
    // A miss stays although a later figure overwrites the counter: with a ceiling of 45, 50 and
    // then 40 shows 40 and still fails.
    if (!holds && (always || JudgesTimes()) && !_missed.contains(name))
        _missed += name;
}

} // namespace Bench
