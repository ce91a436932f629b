#include "bench/Limits.h"
#include "bench/ProcessUsage.h"
#include "engine/core/Format.h"
#include "engine/network/LinkTransport.h"
#include "engine/ros/RosDecoder.h"
#include "tests/support/LiveApp.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

using namespace Engine::Ros;

constexpr int PointCount = 50'000;
constexpr int PointStep = 32;

QByteArray CloudFrame(bool escapeSlashes) {
    std::vector<quint32> words(PointCount * PointStep / sizeof(quint32));
    QRandomGenerator(1).fillRange(words.data(), std::ssize(words));
    QByteArray data = QByteArray(reinterpret_cast<const char*>(words.data()), PointCount * PointStep).toBase64();
    if (escapeSlashes)
        data.replace('/', "\\/");
    QByteArray frame = R"({"op": "publish", "topic": "/cloud", "msg": {"fields": [{"name": "x", "offset": 0}, )"
                       R"({"name": "rgb", "offset": 16}], "point_step": 32, "data": ")" +
                       data + R"("}})";
    // As the websocket hands it over.
    frame.reserve(frame.size() + Engine::LinkTransport::TextSpare);
    return frame;
}

PointCloud2 DecodeOurs(const QByteArray& frame) {
    auto publication = DecodeFrame(frame, [](const QString&) { return PointCloud2{}; });
    return std::get<PointCloud2>(std::move(publication.value().message));
}

PointCloud2 DecodeWithQt(const QByteArray& frame) {
    const QJsonValue msg = QJsonDocument::fromJson(frame)["msg"];
    PointCloud2 cloud{.point_step = static_cast<std::uint32_t>(msg["point_step"].toInt()),
                      .data = QByteArray::fromBase64(msg["data"].toString().toLatin1())};
    for (const QJsonValue field : msg["fields"].toArray())
        cloud.fields.push_back({field["name"].toString(), static_cast<std::uint32_t>(field["offset"].toInt())});
    return cloud;
}

/// The two decoders take turns, and each counts with its best time, which other load on the machine cannot spoil.
/// Wanted: ten times as fast, and never below eight.
void RosDecodeCloudFrame(benchmark::State& state) {
    const QByteArray frame = CloudFrame(state.range(0) != 0);
    if (DecodeOurs(frame).data != DecodeWithQt(frame).data)
        return state.SkipWithError("The decoders disagree.");

    const auto seconds = [&frame](auto decode) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(decode(frame));
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    };
    double ours = std::numeric_limits<double>::max();
    double theirs = ours;
    for ([[maybe_unused]] auto _ : state) {
        const double taken = seconds(DecodeOurs);
        state.SetIterationTime(taken);
        ours = std::min(ours, taken);
        theirs = std::min(theirs, seconds(DecodeWithQt));
    }
    Bench::Limits limits(state);
    limits.Note("points/s", PointCount / ours);
    limits.SpeedAtLeast("times_QJsonDocument", theirs / ours, 8, 10);
    limits.Report();
}
BENCHMARK(RosDecodeCloudFrame)
    ->ArgName("escaped")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(Bench::Iterations(100))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

constexpr double MiB = 1 << 20;

/// Two cameras at 10 Hz over a real socket, while nothing takes their pictures. Wanted: a heap that grows by less than
/// a picture of each camera, 2.2 MiB apiece: lists that keep a few have filled in the first two seconds.
void RosUndrainedCameras(benchmark::State& state) {
    Testing::LiveApp live;
    live.Start();
    if (!live.WaitForStatus())
        return state.SkipWithError("The link did not come up.");

    const QByteArray picture =
        R"({"width": 1008, "height": 760, "data": ")" + QByteArray(1008 * 760 * 3, 'x').toBase64() + R"("})";
    const auto stream = [&](int seconds) {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            live.scanner.Publish("/camera/left", picture);
            live.scanner.Publish("/camera/right", picture);
            std::ignore = live.WaitUntil([] { return false; }, 0.1);
        }
        // The frames still on their way are not the lists' doing.
        std::ignore = live.WaitUntil([] { return false; }, 1);
    };

    stream(2);
    const double before = Bench::ProcessUsage::Now().heapBytes;
    for ([[maybe_unused]] auto _ : state)
        stream(10);
    Bench::Limits limits(state);
    limits.Note("sent_MiB", 200.0 * static_cast<double>(picture.size()) / MiB);
    limits.AtMost("heap_growth_MiB", (Bench::ProcessUsage::Now().heapBytes - before) / MiB, 4);
    if (!live.IsLinked() || live.Ros().leftImage.TakeAll().empty())
        return state.SkipWithError("No picture arrived.");
    limits.Report();
}
BENCHMARK(RosUndrainedCameras)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
