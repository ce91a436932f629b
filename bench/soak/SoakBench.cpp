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

int CutCount() {
    return qEnvironmentVariableIntValue("QUORVEL_SOAK_CUTS");
}

struct Cut {
    const char* fault;
    int from;
    int until;

    QString Spelt() const { return Engine::Format("{0}@{1}-{2}", fault, from, until); }
};

/// A scanner that closes its connections, or one that goes silent as it does out of range: once for less than the
/// link's patience and once for more. The lengths vary, so that it returns at every stage of the app's retries.
Cut CutNumber(int number) {
    constexpr std::pair<const char*, int> Kinds[] = {
        {"link-lost", 1}, {"link-lost", 4}, {"stalled", 12},  {"link-lost", 2}, {"link-lost", 7},
        {"link-lost", 3}, {"stalled", 5},   {"link-lost", 6}, {"link-lost", 5}, {"link-lost", 8}};
    const auto [fault, seconds] = Kinds[number % std::size(Kinds)];
    const int from = FirstCut + number * CutPeriod;
    return {fault, from, from + seconds};
}

/// Requests and pooled threads come and go, so this takes the median memory, and the fewest threads and handles.
ProcessUsage UsageAtRest(SoakedApp& app, const SimulatorProcess& simulator) {
    std::vector<ProcessUsage> samples;
    for (const double end = simulator.Now() + RestSeconds; simulator.Now() < end;) {
        app.RunUntil(simulator.Now() + 0.1);
        samples.push_back(ProcessUsage::Now());
    }
    std::ranges::sort(samples, {}, &ProcessUsage::residentBytes);
    return {samples[samples.size() / 2].residentBytes, std::ranges::min(samples, {}, &ProcessUsage::threads).threads,
            std::ranges::min(samples, {}, &ProcessUsage::handles).handles};
}

/// The seconds from the scanner's return until the screen shows it recording, with new points, a new pose and a new
/// picture of either camera. Gives up when the next cut is due.
double SecondsToHeal(SoakedApp& app, const SimulatorProcess& simulator, const Cut& cut) {
    app.RunUntil(cut.until);
    const SoakedApp::Progress before = app.Shown();
    app.RunUntil(cut.from + CutPeriod, [&] { return app.ShowsRecording() && app.Shown().IsAheadInAll(before); });
    return simulator.Now() - cut.until;
}

double LoadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

void WeatherCuts(Limits& limits, SoakedApp& app, const SimulatorProcess& simulator) {
    double longestHeal = 0;
    double load = 0;
    int fixes = 0;
    for (int number = 0; number < CutCount(); ++number) {
        const Cut cut = CutNumber(number);
        const double heal = SecondsToHeal(app, simulator, cut);
        longestHeal = std::max(longestHeal, heal);
        // No limit: after the longest cut the receiver needs more time for its fix than the period leaves.
        fixes += app.RunUntil(cut.from + CutPeriod, SoakedApp::HasRtkFix);
        load += LoadAverage() / CutCount();

        const auto [bytes, threads, handles] = ProcessUsage::Now();
        qInfo("cut %d, %s: healed in %.2f s; %.1f MiB, %g threads, %g handles; load %.1f", number + 1,
              qPrintable(cut.Spelt()), heal, bytes / MiB, threads, handles, LoadAverage());
    }
    limits.Note("cuts", CutCount());
    limits.Note("load", load);
    limits.Note("cuts_with_fix", fixes);
    limits.TimeAtMost("longest_heal_s", longestHeal, 3);
}

void RunSoak(Limits& limits) {
    QStringList faults;
    for (int number = 0; number < CutCount(); ++number)
        faults += CutNumber(number).Spelt();
    const SimulatorProcess simulator(faults);
    SoakedApp app(simulator);
    app.FillRing(FirstCut - RestSeconds);

    const ProcessUsage first = UsageAtRest(app, simulator);
    WeatherCuts(limits, app, simulator);
    app.RunUntil(CutNumber(CutCount()).from);

    const qint64 pointsBefore = app.Shown().points;
    const int picturesBefore = app.PicturesDrawn();
    const ProcessUsage last = UsageAtRest(app, simulator);
    limits.Note("resident_MiB", first.residentBytes / MiB);
    limits.Note("threads", first.threads);
    limits.Note("handles", first.handles);
    limits.AtMost("memory_growth_percent", (last.residentBytes / first.residentBytes - 1) * 100, 2);
    limits.AtMost("thread_growth", last.threads - first.threads, 0);
    limits.AtMost("handle_growth", last.handles - first.handles, 0);

    // An app that has stopped working would not grow either.
    const auto points = static_cast<double>(app.Shown().points - pointsBefore);
    limits.AtLeast("final_points", points, 1);
    limits.SpeedAtLeast("final_points_a_second", points / RestSeconds, 0.9 * SimulatorProcess::PointRate);
    limits.AtLeast("final_pictures", app.PicturesDrawn() - picturesBefore, 1);
    limits.AtLeast("final_fix", SoakedApp::HasRtkFix(), 1);
}

/// The whole app records through link cuts. It runs only when QUORVEL_SOAK_CUTS says through how many.
[[maybe_unused]] const auto* const Registered = CutCount() > 0
                                                    ? benchmark::RegisterBenchmark("Soak", Limits::Check, RunSoak)
                                                          -> Iterations(1) -> UseRealTime() -> Unit(benchmark::kSecond)
                                                    : nullptr;

} // namespace
} // namespace Bench
