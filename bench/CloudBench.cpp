#include "Scripts/Settings.h"
#include "bench/CloudStage.h"
#include "bench/Limits.h"
#include "bench/ProcessUsage.h"
#include "engine/drawing/SceneView.h"
#include "engine/tasks/Waits.h"
#include "tests/support/LiveApp.h"
#include "tests/support/window/WindowDriver.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace Bench {
namespace {

using namespace Quorvel;
using Render3D::CloudContainerType;

double SecondsOf(const auto& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double ResidentBytes() {
    malloc_trim(0);
    return ProcessUsage::Now().residentBytes;
}

CloudContainerType RendererOf(benchmark::State& state) {
    const auto type = static_cast<CloudContainerType>(state.range(0));
    state.SetLabel(Common::EnumName(type).toStdString());
    return type;
}

/// Wanted: `of_bare` at least 0.85, and never below 0.5: quiet runs on the software rasteriser read 0.6 to 0.93 by the
/// renderer. The two take turns, so that a busy machine slows both alike.
void CloudFrameRate(benchmark::State& state) {
    CloudStage stage;
    stage.Fill(RendererOf(state));
    OffscreenView view;
    BareLoop bare(FullCloud(), stage.Ring().PointSize);
    view.Paint(stage.Camera());
    bare.Paint(stage.Camera());

    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        stage.Orbit();
        ours += SecondsOf([&] { view.Paint(stage.Camera()); });
        theirs += SecondsOf([&] { bare.Paint(stage.Camera()); });
    }
    Limits limits(state);
    limits.Note("fps", static_cast<double>(state.iterations()) / ours);
    limits.Note("bare_fps", static_cast<double>(state.iterations()) / theirs);
    limits.SpeedAtLeast("of_bare", theirs / ours, 0.5, 0.85);
    limits.Report();
}
BENCHMARK(CloudFrameRate)
    ->DenseRange(0, 2)
    ->Iterations(Bench::Iterations(20))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Wanted: at most 120. With software GL, the GPU's copies are in the process's memory too, and by chance
/// up to 21 bytes a point of the rasteriser's scratch space.
void CloudMemory(benchmark::State& state) {
    CloudStage stage;
    OffscreenView view;
    Limits limits(state);
    for ([[maybe_unused]] auto iteration : state) {
        // Once before, so that the shaders and the rasteriser's own buffers are there.
        stage.Fill(RendererOf(state));
        view.Paint(stage.Camera());
        stage.Ring().SetContainerCount(0);
        stage.Frames();
        view.Paint(stage.Camera());

        const double before = ResidentBytes();
        stage.Fill(RendererOf(state));
        view.Paint(stage.Camera());
        limits.AtMost("bytes_a_point", (ResidentBytes() - before) / FullRing, 120);
    }
    limits.Report();
}
BENCHMARK(CloudMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Wanted: at most 45 ticks, a count that no machine's speed changes.
void CloudPreviewLoad(benchmark::State& state) {
    CloudStage stage;
    const QString file = Testing::WritePcd(stage.DataPath("Preview.pcd"), FullCloud());
    Limits limits(state);
    for ([[maybe_unused]] auto iteration : state)
        limits.AtMost("ticks", stage.Load(file), 45);
    limits.Report();
}
BENCHMARK(CloudPreviewLoad)->Iterations(Bench::Iterations(3))->Unit(benchmark::kMillisecond);

/// Wanted: 50 frames of the interface and 9 passes of the task a second, and never below 40 and 8. It runs on the wall
/// clock, as the app does.
void InterfaceWhileOrbiting(benchmark::State& state) {
    CloudStage stage;
    stage.Fill(RendererOf(state));
    Testing::WindowDriver driver(stage, stage.app);
    QQuickWindow& window = driver.Window();
    const auto& view = *window.findChild<Engine::SceneView*>();
    if (!stage.WaitUntil([&view] { return view.PicturesDrawn() > 0; }))
        return state.SkipWithError("Nothing was drawn.");

    std::atomic<int> frames = 0;
    int passes = 0;
    QObject listener;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&frames] { ++frames; });
    Engine::TaskOwner tasks;
    tasks.StartTask([](int& count) -> Engine::Task<> {
        for (;; ++count)
            co_await Engine::Seconds(0.1);
    }(passes));
    tasks.StartTask([](CloudStage& orbited, QQuickWindow& repainted) -> Engine::Task<> {
        for (;;) {
            orbited.Orbit();
            // As any animation in the interface would.
            repainted.update();
            co_await Engine::NextFrame();
        }
    }(stage, window));

    const int picturesBefore = view.PicturesDrawn();
    const double seconds = SecondsOf([&] {
        for ([[maybe_unused]] auto iteration : state)
            stage.RunInRealTime(5);
    });
    Limits limits(state);
    limits.SpeedAtLeast("interface_fps", frames / seconds, 40, 50);
    limits.SpeedAtLeast("task_passes", passes / seconds, 8, 9);
    limits.Note("view_fps", (view.PicturesDrawn() - picturesBefore) / seconds);
    limits.Report();
}
BENCHMARK(InterfaceWhileOrbiting)->DenseRange(0, 2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Wanted: none dropped, and a queue that is empty again after the ticks. The points come over a socket, and are drawn.
void CloudLiveFeed(benchmark::State& state) {
    Testing::LiveApp live({.pointRate = 300'000});
    live.app.windows.home.TurnOff();
    live.app.windows.recordReplay.TurnOn();
    const Testing::WindowDriver driver(live, live.app);
    Render3D::CloudRender& feed = *live.app.view3d.cloudRender;
    feed.SetUpdateEnabled(true);
    if (!live.WaitForStatus() || !live.scanner.StartScan("bench"))
        return state.SkipWithError("The scan did not start.");

    const std::size_t capacity = feed.cloudManager->Capacity();
    qint64 shown = 0;
    std::uint32_t index = 0;
    std::uint32_t longestQueue = 0;
    Engine::TaskOwner tasks;
    const auto watch = [&] {
        shown += static_cast<qint64>((feed.cloudManager->index + capacity - index) % capacity);
        index = feed.cloudManager->index;
        longestQueue = std::max(longestQueue, feed.cloudReader.Count());
        return false;
    };
    tasks.StartTask(Engine::Until(watch));

    for ([[maybe_unused]] auto iteration : state)
        live.RunInRealTime(10);
    Limits limits(state);
    limits.Note("queue_at_end", feed.cloudReader.Count());
    live.scanner.StopScan();
    live.RunInRealTime(2);
    limits.Note("longest_queue", longestQueue);
    limits.Note("sent", static_cast<double>(live.scanner.PointsSent()));
    limits.AtMost("dropped", static_cast<double>(live.scanner.PointsSent() - shown), 0);
    limits.Report();
}
BENCHMARK(CloudLiveFeed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
