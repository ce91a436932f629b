#pragma once

#include <QStringList>

#include <benchmark/benchmark.h>

namespace Bench {

/// A benchmark's figures, some of which have limits.
class Limits {
public:
    /// Runs `measure` as the one iteration. The benchmark fails when it throws, or when a figure misses its limit.
    static void Check(benchmark::State& state, void (*measure)(Limits&));

    void Note(const char* name, double figure) { _state.counters[name] = figure; }
    void AtMost(const char* name, double figure, double limit) { Judge(name, figure, figure <= limit); }
    void AtLeast(const char* name, double figure, double limit) { Judge(name, figure, figure >= limit); }

private:
    explicit Limits(benchmark::State& state) : _state(state) {}

    void Judge(const char* name, double figure, bool holds);

    benchmark::State& _state;
    QStringList _missed;
};

} // namespace Bench
