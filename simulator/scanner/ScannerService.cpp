/*
 * Wires the simulated scanner's parts together and drives them from three timers. Each tick
 * updates the RTK fix, checks the storage, publishes the status and lets the sensors run, in that
 * order; slower timers send NMEA sentences and drain the battery and the disk. The parts share
 * `device`: a fault switched on here is read from it by the status, the sensors and the timers.
 * Incoming bridge messages come back through Hear(), which passes RTCM corrections to the
 * receiver.
 */
#include "simulator/scanner/ScannerService.h"

#include "simulator/scanner/RosMessages.h"

namespace Simulator {
namespace {

// Sensors divides its camera rate by ten ticks a second, so the two constants must change
// together.
constexpr Milliseconds TickPeriod{100};

/// Each is wrong in its own way, and none may cost the client its link.
constexpr const char* BadFrames[] = {
    "not JSON",
    R"({"op": "juggle"})",
    R"({"op": "publish", "topic": "/nobody/asked", "msg": {"data": "x"}})",
    R"({"op": "publish", "topic": "/system_info", "msg": {"data": 7}})",
    R"({"op": "publish", "topic": "/camera/left", "msg": {"width": null, "height": 1, "data": "?!"}})",
};

} // namespace

// Members are constructed in the header's order, not that of this list. The recorder's callback
// uses `status` and `bridge`, which are constructed after it, so it must not run before the body
// does.
ScannerService::ScannerService(const ScannerOptions& options)
    : device(options), projects(device.DataFolder().filePath("projects")), rtk(device),
      recorder(device, projects, [this] { PublishStatus(); }), status(device, recorder, rtk),
      api(device, projects, recorder, rtk, status),
      http(options.addresses, options.apiPort, "the scanner's API", device.faults, options.slowDelay,
           std::bind_front(&ScannerApi::Handle, &api)),
      bridge(device, std::bind_front(&ScannerService::Hear, this)), discovery(device),
      sensors(device, recorder, bridge) {
    if (projects.Open())
        SeedProjects();
    recorder.Reboot();

    // Qt's default coarse timers may be off by 5 percent, and the sensors count ticks as tenths of
    // a second.
    _tickTimer.setTimerType(Qt::PreciseTimer);
    _tickTimer.callOnTimeout([this] { Tick(); });
    _tickTimer.start(TickPeriod);
    _nmeaTimer.callOnTimeout([this] {
        for (const QString& sentence : rtk.Sentences())
            bridge.Publish(Topics::Nmea, StringMessage(sentence));
    });
    _nmeaTimer.start(options.nmeaPeriod);
    _drainTimer.callOnTimeout([this] { Drain(); });
    _drainTimer.start(options.drainStep);
}

void ScannerService::SetFault(Fault fault, bool on) {
    // Draining starts from a low level: a battery at 80 drops to 20, one at 12 stays. Switching
    // the fault off does not restore the charge or the disk space.
    Switch(device.faults, fault, on);
    if (on && fault == Fault::BatteryDraining)
        device.battery = std::min(device.battery, 20);
    if (on && fault == Fault::DiskFilling)
        device.freeDisk = std::min(device.freeDisk, 12 * GiB);
    http.FaultsChanged();
    bridge.FaultsChanged();
}

void ScannerService::SetFault(Fault fault, Milliseconds lasting) {
    SetFault(fault, true);
    QTimer::singleShot(lasting, Qt::PreciseTimer, &_faultEnds, [this, fault] {
        // Refresh() publishes the end of the fault without waiting for the next tick.
        SetFault(fault, false);
        Refresh();
    });
}

void ScannerService::AddProject(const QString& name, qint64 creationTime) {
    // An Outcome holds a value when the call is refused and is empty on success.
    if (const Outcome refusal = projects.Create(name, creationTime))
        throw std::runtime_error(refusal->message);
    // Built for the first project added, then reused for later ones.
    if (!_sampleFiles) {
        ScanSummary sample(device, QDateTime::fromSecsSinceEpoch(creationTime), 30);
        sample.previewPoints = 2000;
        _sampleFiles.emplace(sample);
    }
    _sampleFiles->WriteTo(projects.Folder(name));
}

void ScannerService::Refresh() {
    recorder.CheckStorage();
    PublishStatus();
}

void ScannerService::SeedProjects() {
    const QStringList names{"Office_ground_floor", "Office_east_wing", "Entrance_hall"};
    for (int i = 0; i < device.options.seededProjects; ++i) {
        // Each is older and shorter than the last, so that they can be told apart.
        const QString name = names.value(i, QString("Survey_%1").arg(i + 1));
        // For i = 2 the scan began 5 days and 8642 seconds ago, lasts a third of a loop and has a
        // fixed ratio of 0.96 / 1.2 = 0.8.
        const QDateTime start = QDateTime::currentDateTime().addDays(-1 - 2 * i).addSecs(-4321 * i);
        ScanSummary scan(device, start, World::Shared().LoopSeconds() / (i + 1));
        scan.previewPoints /= i + 1;
        scan.fixedRatio = 0.96 / (1 + 0.1 * i);
        if (!projects.Create(name, start.toSecsSinceEpoch()))
            ProjectFiles(scan).WriteTo(projects.Folder(name));
    }
}

void ScannerService::Tick() {
    const bool isRecording = recorder.State() == RecordState::Record;
    // Comes before Refresh(), so that the status carries this tick's fix. Outside a recording the
    // scanner stands at the origin.
    rtk.Update(isRecording ? World::Shared().PoseAt(recorder.Seconds()).position : QVector3D());
    if (isRecording)
        recorder.NoteFix(rtk.Quality());
    if (device.Has(Fault::Garbled))
        for (const char* frame : BadFrames)
            bridge.SendToAll(frame);
    Refresh();
    sensors.Tick();
}

// Runs down only while recording. From the caps in SetFault() the battery needs 19 steps to its
// floor of 1, and the disk 23 steps from 12 GiB to half a GiB.
void ScannerService::Drain() {
    if (recorder.State() != RecordState::Record)
        return;
    if (device.Has(Fault::BatteryDraining))
        device.battery = std::max(1, device.battery - 1);
    if (device.Has(Fault::DiskFilling))
        device.freeDisk = std::max(GiB / 2, device.freeDisk - GiB / 2);
}

void ScannerService::PublishStatus() {
    // With no subscriber the status is not even composed.
    if (device.Has(Fault::StatusMissing) || !bridge.IsSubscribed(Topics::Status))
        return;
    // Half of the text lacks the closing brace, so a garbled status is still a well-formed string
    // message whose content does not parse.
    const QString text = QString::fromStdString(status.Compose().dump());
    bridge.Publish(Topics::Status,
                   StringMessage(device.Has(Fault::StatusGarbled) ? text.first(text.size() / 2) : text));
}

void ScannerService::Hear(const QString& topic, const Json& message) {
    // The corrections are JSON text inside the message's `data` string, hence the second parse.
    if (topic == Topics::Rtcm)
        rtk.Receive(ParseJson(TextMember(message, "data").toUtf8()));
}

} // namespace Simulator
