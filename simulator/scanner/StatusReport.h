/*
 * Declares the composer of the scanner's status, which reads the device, the recorder and the
 * receiver afresh at each Compose(). The public members let a caller replace reported values
 * without touching those parts.
 */
#pragma once

#include "simulator/scanner/Recorder.h"
#include "simulator/scanner/RtkReceiver.h"

namespace Simulator {

/// Composes the scanner's status, in the layout of the software version that is played.
class StatusReport {
public:
    StatusReport(const Device& device, const Recorder& recorder, const RtkReceiver& rtk)
        : _device(device), _recorder(recorder), _rtk(rtk) {}

    Json Compose() const;

    // When set, it also decides IsScanning(), and with it the module codes, loads and
    // temperatures.
    std::optional<RecordState> reportedState;
    std::optional<ResumeStatus> reportedResume;
    // Must remain an object: a merge patch of any other kind, null included, would replace the
    // whole status.
    Json patch = Json::object();

private:
    bool Since(int major, int minor) const { return _device.software >= QVersionNumber(major, minor); }
    RecordState State() const { return reportedState.value_or(_recorder.State()); }
    bool IsScanning() const { return State() == RecordState::Init || State() == RecordState::Record; }

    Json Versions() const;
    Json Identity() const;
    Json Controller() const;
    Json Hardware() const;
    Json Disk() const;
    Json Profile() const;
    Json Modules() const;
    Json Codes(Fault fault, unsigned failed, unsigned scanning, unsigned idle) const;
    Json Lidar() const;
    Json Battery() const;
    Json Fix() const;
    Json RtkLink() const;
    Json Mapping() const;
    Json UserHint() const;

    // Held by reference, so all three must outlive the report.
    const Device& _device;
    const Recorder& _recorder;
    const RtkReceiver& _rtk;
};

} // namespace Simulator
