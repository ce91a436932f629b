/*
 * Checks that firing events and refilling a CustomLinkedList make no heap allocation once warmed
 * up. Each benchmark passes its step to Measure, which counts over all iterations. The std::list
 * run is the counter-check: it must allocate, which shows that the counter sees allocations at
 * all.
 */
#include "Scripts/Events/OdomUpdateEventArgs.h"
#include "bench/AllocationCounter.h"
#include "framework/Event/EventManager.h"

#include <benchmark/benchmark.h>

#include <list>

namespace {

using namespace Dunmoral;
using Quorvel::Events::OdomUpdateEventArgs;

enum class Expect { NoAllocation, Allocations };

/// Runs `step` once to warm up, then reports its allocations per run. Fails where they are not as expected.
void Measure(benchmark::State& state, Expect expect, auto step) {
    // Before the counter exists, so that what the first run sets up is not counted.
    step();
    const Bench::AllocationCounter counter;
    for (auto _ : state)
        step();
    // Read before the entry below is added, which can allocate too.
    const auto allocations = static_cast<double>(counter.Count());
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    // Judges the total, not the average: one allocation in 1000 runs is reported as 0.001 and
    // still fails NoAllocation.
    if ((allocations > 0) != (expect == Expect::Allocations))
        state.SkipWithError(allocations > 0 ? "It allocates." : "The counter misses allocations.");
}

struct PoseEvents {
    PoseEvents() {
        for (int i = 0; i < 3; ++i) {
            // Each handler keeps this object's address, so it must not be moved or copied.
            manager.Subscribe(OdomUpdateEventArgs::EventId,
                              Event::GameEventHandler([this](const Sender&, Event::GameEventArgs&) { ++calls; }));
        }
    }

    Event::EventManager manager;
    std::int64_t calls = 0;
};

void FireNowToThreeHandlers(benchmark::State& state) {
    PoseEvents events;
    Measure(state, Expect::NoAllocation, [&] {
        events.manager.FireNow(&events, OdomUpdateEventArgs::Create({1, 2, 3}, {}));
    });
}
BENCHMARK(FireNowToThreeHandlers)->Name("Framework/FireNow");

void FireAndUpdate(benchmark::State& state) {
    PoseEvents events;
    Measure(state, Expect::NoAllocation, [&] {
        events.manager.Fire(&events, OdomUpdateEventArgs::Create({1, 2, 3}, {}));
        events.manager.Update(0, 0);
    });
}
BENCHMARK(FireAndUpdate)->Name("Framework/FireAndUpdate");

constexpr int ListLength = 100;

void CachingListAddAndRemove(benchmark::State& state) {
    CustomLinkedList<int> list;
    Measure(state, Expect::NoAllocation, [&] {
        for (int i = 0; i < ListLength; ++i)
            benchmark::DoNotOptimize(list.AddLast(i).value);
        // Emptied in the same step, so that each run, the warm-up included, goes from 0 to 100
        // items and back.
        while (list.Count() > 0)
            list.RemoveFirst();
    });
}
BENCHMARK(CachingListAddAndRemove)->Name("Framework/ListAddAndRemove/CustomLinkedList");

void StandardListAddAndRemove(benchmark::State& state) {
    std::list<int> list;
    Measure(state, Expect::Allocations, [&] {
        for (int i = 0; i < ListLength; ++i)
            benchmark::DoNotOptimize(list.emplace_back(i));
        while (!list.empty())
            list.pop_front();
    });
}
BENCHMARK(StandardListAddAndRemove)->Name("Framework/ListAddAndRemove/std::list");

} // namespace
