#include "bench/Limits.h"
#include "bench/ProcessUsage.h"
#include "bench/soak/SoakedApp.h"

#include <cstdlib>

namespace Bench {
namespace {

// In seconds. Fifty cuts take fifteen minutes.
constexpr int FirstCut = 50;
constexpr int CutPeriod = 18;
constexpr int RestSeconds = 10;

constexpr double MiB = 1 << 20;

/// A scanner that closes its connections, or one that goes silent as it does out of range: once for less than the
/// link's patience and once for more. The lengths vary, so that it returns at every stage of the app's retries.
constexpr std::pair<const char*, int> CutKinds[] = {
    {"link-lost", 1}, {"link-lost", 4}, {"stalled", 12},  {"link-lost", 2}, {"link-lost", 7},
    {"link-lost", 3}, {"stalled", 5},   {"link-lost", 6}, {"link-lost", 5}, {"link-lost", 8}};

/// Cuts of every kind, once. The heap at rest differs from kind to kind by some MiB, so it is compared in the mean over
/// whole rounds.
constexpr int Round = std::size(CutKinds);

int CutCount() {
    return qEnvironmentVariableIntValue("QUORVEL_SOAK_CUTS");
}

struct Cut {
    const char* fault;
    int from;
    int until;

    QString Spelt() const { return Engine::Format("{0}@{1}-{2}", fault, from, until); }
};

Cut CutNumber(int number) {
    const auto [fault, seconds] = CutKinds[number % Round];
    const int from = FirstCut + number * CutPeriod;
    return {fault, from, from + seconds};
}

struct Rest {
    ProcessUsage usage;
    bool fixed = false;
};

/// Runs the app until `end`. Requests and pooled threads come and go, so this takes the median memory and handles, and
/// the fewest threads, of readings ten times a second; and whether the receiver had an RTK fix at any of them. The
/// fewest handles would not do: a connection that is open nearly all the time drops for a moment in some rests only.
Rest RestUntil(SoakedApp& app, const SimulatorProcess& simulator, double end) {
    std::vector<ProcessUsage> samples;
    bool fixed = false;
    do {
        app.RunUntil(std::min(simulator.Now() + 0.1, end));
        samples.push_back(ProcessUsage::Now());
        fixed = fixed || SoakedApp::HasRtkFix();
    } while (simulator.Now() < end);
    const auto median = [&samples](double ProcessUsage::*figure) {
        std::ranges::nth_element(samples, samples.begin() + std::ssize(samples) / 2, {}, figure);
        return samples[samples.size() / 2].*figure;
    };
    const double resident = median(&ProcessUsage::residentBytes);
    const double heap = median(&ProcessUsage::heapBytes);
    const double handles = median(&ProcessUsage::handles);
    return {{resident, heap, std::ranges::min(samples, {}, &ProcessUsage::threads).threads, handles}, fixed};
}

/// The seconds from the scanner's return until the screen shows it recording, and every stream that it showed before
/// the cut moves again: points, the trajectory, both cameras' pictures, the status and the 3D view's frames. None when
/// the next cut comes first.
std::optional<double> SecondsToHeal(SoakedApp& app, const SimulatorProcess& simulator, const Cut& cut) {
    app.RunUntil(cut.until);
    const SoakedApp::Progress before = app.Shown();
    if (!app.RunUntil(cut.from + CutPeriod, [&] { return app.ShowsRecording() && app.Shown().IsAheadInAll(before); }))
        return std::nullopt;
    return simulator.Now() - cut.until;
}

double LoadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

/// Returns the usage at rest after each cut.
std::vector<ProcessUsage> WeatherCuts(Limits& limits, SoakedApp& app, const SimulatorProcess& simulator) {
    std::vector<ProcessUsage> rests;
    double longestHeal = 0;
    double load = 0;
    int unhealed = 0;
    int fixes = 0;
    for (int number = 0; number < CutCount(); ++number) {
        const Cut cut = CutNumber(number);
        const std::optional<double> heal = SecondsToHeal(app, simulator, cut);
        unhealed += !heal;
        longestHeal = std::max(longestHeal, heal.value_or(0));
        const Rest rest = RestUntil(app, simulator, CutNumber(number + 1).from);
        // No limit: after the longest cut the receiver needs more time for its fix than the period leaves.
        fixes += rest.fixed;
        rests.push_back(rest.usage);
        load += LoadAverage() / CutCount();

        const auto [resident, heapBytes, threads, handles] = rest.usage;
        qInfo("cut %d, %s: %s; heap %.1f MiB, resident %.1f MiB, %g threads, %g handles; load %.1f", number + 1,
              qPrintable(cut.Spelt()),
              heal ? qPrintable(Engine::Format("healed in {0:.2f} s", *heal)) : "not healed before the next cut",
              heapBytes / MiB, resident / MiB, threads, handles, LoadAverage());
    }
    limits.Note("cuts", CutCount());
    limits.Note("load", load);
    limits.Note("cuts_with_fix", fixes);
    limits.AtMost("unhealed_cuts", unhealed, 0);
    // The operator would wait no longer on any machine; the wanted time is tighter.
    limits.AtMost("longest_heal_s", longestHeal, 5);
    limits.TimeAtMost("longest_heal_s", longestHeal, 3);
    return rests;
}

/// The mean memory at rest over a round of cuts.
ProcessUsage RoundMean(std::span<const ProcessUsage> round) {
    ProcessUsage mean;
    for (const ProcessUsage& rest : round) {
        mean.residentBytes += rest.residentBytes / Round;
        mean.heapBytes += rest.heapBytes / Round;
    }
    return mean;
}

struct Growth {
    double mean = 0;
    /// Across all the rounds, as the least-squares slope of their means reads it. The first and the last mean alone
    /// would read half a round short at either end.
    double across = 0;

    double Percent() const { return across / mean * 100; }
};

Growth GrowthOf(const std::vector<ProcessUsage>& means, double ProcessUsage::*figure) {
    const auto count = static_cast<double>(means.size());
    const double middle = (count - 1) / 2;
    Growth growth;
    for (const ProcessUsage& round : means)
        growth.mean += round.*figure / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t k = 0; k < means.size(); ++k) {
        covariance += (static_cast<double>(k) - middle) * (means[k].*figure - growth.mean);
        variance += (static_cast<double>(k) - middle) * (static_cast<double>(k) - middle);
    }
    growth.across = covariance / variance * count;
    return growth;
}

/// Over the rounds from the second on: in the first the heap settles, as each kind of cut meets the app for the first
/// time.
void JudgeMemory(Limits& limits, std::span<const ProcessUsage> rests) {
    std::vector<ProcessUsage> means;
    for (std::size_t from = Round; from + Round <= rests.size(); from += Round)
        means.push_back(RoundMean(rests.subspan(from, Round)));
    if (means.size() < 2)
        return;
    const Growth heap = GrowthOf(means, &ProcessUsage::heapBytes);
    const Growth resident = GrowthOf(means, &ProcessUsage::residentBytes);
    qInfo("from the second round: heap %.1f MiB, grown %.2f MiB across %zu rounds; resident %.1f MiB, grown %.2f MiB",
          heap.mean / MiB, heap.across / MiB, means.size(), resident.mean / MiB, resident.across / MiB);
    // Clean runs read from -0.2 % to 0.3 % of the heap, and up to 0.8 % on a machine loaded far beyond its cores; 64
    // KiB kept a relink, about 0.95 % in itself, read 0.98 % to 2.3 %, and 5 KiB a second 1.25 % and more. Resident
    // memory, which a leak outside malloc grows too, also holds what malloc keeps for reuse.
    limits.Note("heap_MiB", heap.mean / MiB);
    limits.AtMost("heap_growth_percent", heap.Percent(), 0.9);
    limits.Note("resident_MiB", resident.mean / MiB);
    limits.AtMost("resident_growth_percent", resident.Percent(), 5);
}

/// Each stream's count a second, in the order of SoakedApp::Progress::Streams.
using Pace = std::array<double, std::size(SoakedApp::Progress::Streams)>;

Pace PaceOf(const SoakedApp::Progress& from, const SoakedApp::Progress& to, double seconds) {
    Pace pace{};
    for (std::size_t k = 0; k < pace.size(); ++k) {
        const auto stream = SoakedApp::Progress::Streams[k].count;
        pace[k] = static_cast<double>(to.*stream - from.*stream) / seconds;
    }
    return pace;
}

/// After the last cut, every stream keeps at least half its pace before the first, and a whole one nearly all of it:
/// the same machine shows both rests, so a busy one slows them alike.
void JudgePace(Limits& limits, const Pace& before, const Pace& after) {
    for (std::size_t k = 0; k < before.size(); ++k) {
        const auto& stream = SoakedApp::Progress::Streams[k];
        qInfo("%s a second: %.1f before the cuts, %.1f after them", stream.name, before[k], after[k]);
        limits.AtLeast(Engine::Format("{0}_kept", stream.name).toUtf8(), after[k] / before[k],
                       stream.whole ? 0.9 : 0.5);
    }
    // Points come first.
    limits.SpeedAtLeast("final_points_a_second", after.front(), 0.9 * SimulatorProcess::PointRate);
}

/// Runs the app for a rest, and gives the pace of its streams in it.
std::pair<Rest, Pace> PacedRestUntil(SoakedApp& app, const SimulatorProcess& simulator, double end) {
    const SoakedApp::Progress from = app.Shown();
    const double start = simulator.Now();
    const Rest rest = RestUntil(app, simulator, end);
    return {rest, PaceOf(from, app.Shown(), simulator.Now() - start)};
}

void RunSoak(Limits& limits) {
    QStringList faults;
    for (int number = 0; number < CutCount(); ++number)
        faults += CutNumber(number).Spelt();
    const SimulatorProcess simulator(faults);
    SoakedApp app(simulator);
    app.FillRing(FirstCut - RestSeconds);

    const auto [first, paceBefore] = PacedRestUntil(app, simulator, FirstCut);
    qInfo("before the cuts: heap %.1f MiB, resident %.1f MiB, %g threads, %g handles; load %.1f",
          first.usage.heapBytes / MiB, first.usage.residentBytes / MiB, first.usage.threads, first.usage.handles,
          LoadAverage());
    const std::vector<ProcessUsage> rests = WeatherCuts(limits, app, simulator);

    const auto [last, paceAfter] = PacedRestUntil(app, simulator, simulator.Now() + RestSeconds);
    JudgeMemory(limits, rests);
    limits.Note("threads", first.usage.threads);
    limits.Note("handles", first.usage.handles);
    // A thread or a handle a link shows after the first cut.
    limits.AtMost("thread_growth", last.usage.threads - first.usage.threads, 0);
    limits.AtMost("handle_growth", last.usage.handles - first.usage.handles, 0);
    // An app that has stopped working would not grow either.
    JudgePace(limits, paceBefore, paceAfter);
    limits.AtLeast("final_fix", SoakedApp::HasRtkFix(), 1);
}

/// The whole app records through link cuts. It runs only when QUORVEL_SOAK_CUTS says through how many.
[[maybe_unused]] const auto* const Registered = CutCount() > 0
                                                    ? benchmark::RegisterBenchmark("Soak", Limits::Check, RunSoak)
                                                          -> Iterations(1) -> UseRealTime() -> Unit(benchmark::kSecond)
                                                    : nullptr;

} // namespace
} // namespace Bench
