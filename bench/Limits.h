#pragma once

#include <QStringList>

#include <benchmark/benchmark.h>

#include <optional>

namespace Bench {

/// Whether this run judges times and speeds. With QUORVEL_BENCH_UNTIMED set it does not, and each benchmark runs with
/// its fewest iterations: such a run shows that every benchmark still runs to its end and keeps its other limits, on
/// a machine of any speed and load.
bool JudgesTimes();

/// The iterations of a benchmark: `full`, or `fewest` in a run that judges no time.
benchmark::IterationCount Iterations(benchmark::IterationCount full, benchmark::IterationCount fewest = 1);

/// A benchmark's figures, some of which have limits.
class Limits {
public:
    /// Runs `measure` as the one iteration. The benchmark fails when it throws, or when a figure misses its limit.
    static void Check(benchmark::State& state, void (*measure)(Limits&));

    /// For a benchmark that runs its own iterations, which calls Report after them.
    explicit Limits(benchmark::State& state) : _state(state) {}

    void Note(const char* name, double figure) { _state.counters[name] = figure; }
    /// Limits that hold on any machine: counts, sizes, growth.
    void AtMost(const char* name, double figure, double limit) { Judge(name, figure, figure <= limit, true); }
    void AtLeast(const char* name, double figure, double limit) { Judge(name, figure, figure >= limit, true); }
    /// Limits that a slow or busy machine can miss, which a run that judges no time only notes. A timed run judges the
    /// limit, a floor for a speed and a ceiling for a time, set from quiet runs with a margin for other load; a goal
    /// beyond it is only printed, as `name_goal`.
    void TimeAtMost(const char* name, double figure, double limit, std::optional<double> goal = {});
    void SpeedAtLeast(const char* name, double figure, double limit, std::optional<double> goal = {});

    /// Fails the benchmark when a figure has missed its limit, and names them.
    void Report();

private:
    void Judge(const char* name, double figure, bool holds, bool always);
    void NoteGoal(const char* name, std::optional<double> goal);

    benchmark::State& _state;
    QStringList _missed;
};

} // namespace Bench
