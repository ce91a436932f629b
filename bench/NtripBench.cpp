/*
 * Measures how long blocks of bytes take from a simulated caster through the live app to a
 * simulated scanner, and checks that they arrive unchanged. SendBlocks runs on a thread of its own
 * while the benchmark's thread stays in the app's WaitUntil, and hands back the bytes sent and the
 * times taken. The times are judged only once the scanner's bytes equal the sent ones.
 */
#include "bench/Limits.h"
#include "tests/support/CasterAccount.h"
#include "tests/support/LiveApp.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <future>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int BlockCount = 500;

struct Passage {
    QByteArray sent;
    std::vector<double> milliseconds;
};

/// Sends blocks of random bytes at random moments of the frame, and times each until the scanner has all of it.
Passage SendBlocks(Simulator::Caster& caster, const Simulator::Scanner& scanner) {
    // The fixed seed gives both platforms the same blocks and pauses.
    QRandomGenerator random(1);
    Passage passage;
    for (int count = 0; count < BlockCount; ++count) {
        // 20 to 2999 bytes. The first stays as set here, since the generator starts one byte
        // further on.
        QByteArray block(random.bounded(20, 3000), '\xD3');
        std::generate(block.begin() + 1, block.end(), [&] { return static_cast<char>(random.generate()); });
        passage.sent += block;
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(17'000)));

        const auto start = Clock::now();
        caster.Send(block);
        while (scanner.Rtcm().size() < passage.sent.size()) {
            // The late block is in `sent` but has no time, so the caller's comparison fails unless
            // its bytes still come in.
            if (Clock::now() - start > 5s)
                return passage;
            std::this_thread::sleep_for(250us);
        }
        passage.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return passage;
}

/// From the caster's socket through the whole app to the scanner's. Wanted: every byte, and 99 % of the blocks within
/// 40 ms.
void NtripCorrectionsLatency(benchmark::State& state, Engine::PlatformKind platform) {
    Simulator::Caster caster({.period = {}});
    Testing::LiveApp live;
    live.phone.platform = platform;
    live.StoreUserConfig(Testing::CasterAccount(caster.Port()));
    live.Start();
    if (!live.WaitUntil([&] { return caster.ClientCount() == 1; }))
        return state.SkipWithError("The app did not log in.");

    Passage passage;
    for ([[maybe_unused]] auto _ : state) {
        auto sending = std::async(std::launch::async, SendBlocks, std::ref(caster), std::cref(live.scanner));
        std::ignore = live.WaitUntil([&] { return sending.wait_for(0s) == std::future_status::ready; }, 600);
        passage = sending.get();
    }
    if (live.scanner.Rtcm() != passage.sent)
        return state.SkipWithError("The corrections did not arrive as they were sent.");

    auto& times = passage.milliseconds;
    std::ranges::sort(times);
    Bench::Limits limits(state);
    limits.Note("median_ms", times[times.size() / 2]);
    // Of 500 sorted times this takes index 495, so four blocks may be slower than the limit.
    limits.TimeAtMost("p99_ms", times[times.size() * 99 / 100], 40);
    limits.Note("max_ms", times.back());
    limits.Note("bytes_intact", static_cast<double>(passage.sent.size()));
    limits.Report();
}
// One iteration only: the scanner's bytes add up, so a second passage, with `sent` empty again,
// would find its waits already over.
BENCHMARK_CAPTURE(NtripCorrectionsLatency, socket, Engine::PlatformKind::Linux)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(NtripCorrectionsLatency, android, Engine::PlatformKind::Android)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
