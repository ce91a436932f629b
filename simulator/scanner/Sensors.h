#pragma once

#include "simulator/scanner/BridgeServer.h"
#include "simulator/scanner/Recorder.h"

#include <QThreadPool>

namespace Simulator {

/// Publishes what the scanner sees on its walk: poses, points and pictures. Rays are cast on worker threads, so that
/// the status and the pongs never wait for them.
class Sensors {
public:
    Sensors(const Device& device, const Recorder& recorder, BridgeServer& bridge);

    /// Called ten times a second.
    void Tick();
    qint64 PointsSent() const { return _pointsSent; }

private:
    void Sweep(double now);
    void SendInTurn(QStringList frames);
    void Photograph(double now);

    const Device& _device;
    const Recorder& _recorder;
    BridgeServer& _bridge;
    unsigned _ticks = 0;
    unsigned _cloudSequence = 0;
    double _sweptUntil = 0;
    qint64 _pointsSent = 0;
    bool _isSweeping = false;
    int _picturesInWork = 0;
    QObject _results; ///< Where the workers post; outlives them.
    QThreadPool _workers;
};

} // namespace Simulator
