#include "bench/Limits.h"
#include "scene/AppWindow.h"
#include "tests/support/AlbumApp.h"
#include "tests/support/window/ItemTree.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

constexpr int Frames = 600;
/// A brisk flick: 2,400 pixels a second at sixty frames.
constexpr double PixelsAFrame = 40;
/// Where no time is judged: a second of the flick, past several screenfuls, so that rows that have scrolled out of
/// sight and rows still to come count against the previews too.
constexpr int FewestFrames = 60;

QQuickItem& ListView(QQuickWindow& window) {
    const auto items = Testing::ShownItems(*window.contentItem());
    return **std::ranges::find_if(items, [](const QQuickItem* item) { return item->inherits("QQuickListView"); });
}

/// Scrolls the real window through a scanner's projects, whose pictures all arrive and are decoded on the way.
/// "previews" over "rows_seen" is 1 when only the rows shown ask for theirs, and each of them once. Wanted: 50 frames a
/// second, and never below 25, which a machine busy with other builds has stayed above.
void AlbumScroll(benchmark::State& state) {
    Testing::AlbumApp stage;
    stage.Start();
    const Quorvel::AppWindow appWindow(stage.app);
    QQuickWindow& window = appWindow.Window();
    QStringList names;
    for (int k = 0; k < state.range(0); ++k)
        names += Engine::Format("Site {0}", k);
    stage.ListOnDevice(names);

    QEventLoop untilDrawn;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit, Qt::QueuedConnection);
    const auto drawFrame = [&] {
        window.update();
        untilDrawn.exec();
    };
    // The album fades in.
    for (int k = 0; k < 30; ++k)
        drawFrame();

    QQuickItem& list = ListView(window);
    const QByteArray picture = Testing::PreviewJpeg(Qt::darkCyan);
    QElapsedTimer scrolling;
    scrolling.start();
    for (auto _ : state) {
        list.setProperty("contentY", list.property("contentY").toReal() + PixelsAFrame);
        while (stage.Http().IsPending("Preview.jpg"))
            stage.Http().Reply("Preview.jpg", picture);
        stage.Frames();
        drawFrame();
    }
    const double seconds = static_cast<double>(scrolling.nsecsElapsed()) / 1e9;

    const double rowHeight = list.property("contentHeight").toReal() / static_cast<double>(names.size());
    const double rowsSeen = std::ceil((list.property("contentY").toReal() + list.height()) / rowHeight);
    Bench::Limits limits(state);
    limits.SpeedAtLeast("fps", static_cast<double>(state.iterations()) / seconds, 25, 50);
    limits.Note("rows_seen", rowsSeen);
    limits.AtMost("previews", static_cast<double>(stage.Http().Requests("Preview.jpg").size()), rowsSeen);
    limits.Report();
}

BENCHMARK(AlbumScroll)
    ->Arg(250)
    ->Arg(2000)
    ->Iterations(Bench::Iterations(Frames, FewestFrames))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
