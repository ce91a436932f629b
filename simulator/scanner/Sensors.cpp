/*
 * Turns the scanner's ticks into odometry, point clouds and camera pictures on the bridge.
 * Odometry is sent directly, while scanning and rendering run in a thread pool. Workers post their
 * results to `_results`, so the counters, the flags and the bridge are touched only on its thread
 * and need no lock. New work is skipped while the previous sweep or pair of pictures is
 * unfinished, so none piles up on a slow machine.
 */
#include "simulator/scanner/Sensors.h"

#include "simulator/scanner/RosMessages.h"

#include <QImage>

namespace Simulator {
namespace {

constexpr unsigned TicksPerSecond = 10;
constexpr std::size_t MaxPointsPerMessage = 5000;
/// A starved machine catches up this far; beyond that it leaves a gap, rather than fall ever further behind.
constexpr double MaxSweepSeconds = 1;

// 12,000 points become messages of 5000, 5000 and 2000 with consecutive sequence numbers; no
// points give no message.
QStringList CloudFrames(std::span<const ScanPoint> points, unsigned sequence, const ScannerOptions& options) {
    QStringList frames;
    while (!points.empty()) {
        const std::size_t count = std::min(points.size(), MaxPointsPerMessage);
        frames += PublishFrame(options.cloudTopic, CloudMessage(sequence++, points.first(count)), options.spelling);
        points = points.subspan(count);
    }
    return frames;
}

} // namespace

Sensors::Sensors(const Device& device, const Recorder& recorder, BridgeServer& bridge)
    : _device(device), _recorder(recorder), _bridge(bridge) {
    // Enough for all that can run at once: one sweep and a left and a right picture.
    _workers.setMaxThreadCount(3);
}

void Sensors::Tick() {
    const RecordState state = _recorder.State();
    const double now = _recorder.Seconds();
    ++_ticks;
    if (state == RecordState::Record) {
        _bridge.Publish(_device.options.odometryTopic, OdometryMessage(_ticks, World::Shared().PoseAt(now)));
        Sweep(now);
    } else {
        // The next recording's first sweep then starts from zero.
        _sweptUntil = 0;
    }

    const auto rate = static_cast<unsigned>(_device.options.cameraRate);
    // Spreads the pictures evenly over the ticks. At a rate of 3 they fall on ticks 4, 7, 10, 14
    // and so on; at 10 on every tick, at 0 on none.
    const bool pictureIsDue = _ticks * rate % TicksPerSecond < rate;
    if (pictureIsDue && (state == RecordState::Init || state == RecordState::Record))
        Photograph(now);
}

void Sensors::Sweep(double now) {
    // `_sweptUntil` stays as it is, so the next sweep also covers the ticks skipped here.
    if (_isSweeping)
        return;
    // If the last sweep ended at 3.0 and it is now 5.0, this one starts at 4.0. The time counts as
    // swept even when the check below returns, so a new subscriber gets no backlog.
    const double from = std::clamp(std::exchange(_sweptUntil, now), now - MaxSweepSeconds, now);
    if (_device.Has(Fault::LidarFailing) || !_bridge.IsSubscribed(_device.options.cloudTopic))
        return;

    _isSweeping = true;
    // At 200,000 points a second, a tenth of a second gives 20,000 points, which make four
    // messages.
    const auto count = static_cast<std::size_t>(qRound64((now - from) * _device.options.pointRate));
    // The worker gets a copy of the sequence number. It stays valid because no other sweep starts
    // before the counter has been advanced.
    _workers.start([this, from, now, count, sequence = _cloudSequence] {
        const std::vector<ScanPoint> points = World::Shared().Scan(from, now, count);
        const QStringList frames = CloudFrames(points, sequence, _device.options);
        QMetaObject::invokeMethod(&_results, [this, frames, sent = std::ssize(points)] {
            _cloudSequence += static_cast<unsigned>(frames.size());
            _pointsSent += sent;
            SendInTurn(frames);
        });
    });
}

/// One message at each turn of the event loop, as a real driver spaces them: a bridge that keeps only the newest of a
/// burst would drop the others. The next sweep waits for the last.
void Sensors::SendInTurn(QStringList frames) {
    if (frames.isEmpty()) {
        _isSweeping = false;
        return;
    }
    _bridge.Send(_device.options.cloudTopic, frames.takeFirst());
    // `_results` lives on this thread, so without the queued connection the call would run at once
    // and send the whole burst in one turn.
    QMetaObject::invokeMethod(
        &_results, [this, frames] { SendInTurn(frames); }, Qt::QueuedConnection);
}

void Sensors::Photograph(double now) {
    // Waits for both sides, so that the left and right pictures of a pair show the same moment.
    if (_picturesInWork > 0 || _device.Has(Fault::CameraFailing))
        return;
    for (const CameraSide side : {CameraSide::Left, CameraSide::Right}) {
        const QString topic = side == CameraSide::Left ? Topics::LeftCamera : Topics::RightCamera;
        if (!_bridge.IsSubscribed(topic))
            continue;
        ++_picturesInWork;
        _workers.start([this, now, side, topic, sequence = _ticks] {
            const QImage picture = World::Shared().Photograph(now, side, _device.options.cameraSize);
            const QString frame = PublishFrame(topic, ImageMessage(sequence, picture), _device.options.spelling);
            QMetaObject::invokeMethod(&_results, [this, topic, frame] {
                _bridge.Send(topic, frame);
                --_picturesInWork;
            });
        });
    }
}

} // namespace Simulator
