#pragma once

#include "simulator/net/HttpServer.h"
#include "simulator/scanner/DiscoveryResponder.h"
#include "simulator/scanner/ProjectFiles.h"
#include "simulator/scanner/ScannerApi.h"
#include "simulator/scanner/Sensors.h"

namespace Simulator {

/// What `Scanner` runs on its thread: the scanner's parts, wired together and driven by its clocks.
class ScannerService {
public:
    explicit ScannerService(const ScannerOptions& options);

    void SetFault(Fault fault, bool on);
    /// On, and off again after `lasting`.
    void SetFault(Fault fault, Milliseconds lasting);
    void AddProject(const QString& name, qint64 creationTime);
    /// Acts on what has changed and publishes the status.
    void Refresh();

    Device device;
    ProjectStore projects;
    RtkReceiver rtk;
    Recorder recorder;
    StatusReport status;
    ScannerApi api;
    HttpServer http;
    BridgeServer bridge;
    DiscoveryResponder discovery;
    Sensors sensors;

private:
    void SeedProjects();
    void Tick();
    void Drain();
    void PublishStatus();
    void Hear(const QString& topic, const Json& message);

    std::optional<ProjectFiles> _sampleFiles;
    QTimer _tickTimer;
    QTimer _nmeaTimer;
    QTimer _drainTimer;
    /// The context of the timers that end faults, so that none outlives the service.
    QObject _faultEnds;
};

} // namespace Simulator
