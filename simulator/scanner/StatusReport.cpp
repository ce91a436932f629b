/*
 * Builds the status as one JSON object from the device, the recorder and the RTK receiver.
 * Compose() picks the layout by software version: before 4.0 everything sits under `operation` and
 * `profile`, 4.0 adds `module`, and from 4.1 `device`, `controller` and `hardware` replace the
 * first two. Smaller methods each build one section and are shared between layouts, so a change in
 * one can show in several versions. Faults and the overrides set on the object change the values
 * reported, not the recorder's own state.
 */
#include "simulator/scanner/StatusReport.h"

#include "simulator/scanner/HealthCodes.h"
#include "simulator/world/World.h"

#include <cmath>

namespace Simulator {
namespace {

// Also takes plain integers, as for the hints. The result has `status` as its only key, so it can
// be extended with others.
template <typename Code>
Json Status(Code code, const char* message) {
    return {{"status", {{"code", static_cast<int>(code)}, {"msg", message}}}};
}

/// `names` are those of the enumerators from `first` on.
template <typename Code>
Json Status(Code code, Code first, std::initializer_list<const char*> names) {
    // A code below `first` gives a negative difference, which wraps to a huge index and so ends as
    // "unknown", like a code past the last name.
    const auto index = static_cast<std::size_t>(static_cast<int>(code) - static_cast<int>(first));
    return Status(code, index < names.size() ? std::data(names)[index] : "unknown");
}

} // namespace

Json StatusReport::Compose() const {
    Json status{{"version", Versions()}};
    if (Since(4, 1)) {
        status["device"] = Identity();
        status["controller"] = Controller();
        status["hardware"] = Hardware();
    } else {
        status["operation"]["record"] = Controller();
        status["profile"] = Profile();
    }
    if (Since(4, 0))
        status["module"]["status"] = Modules();
    // Applied last, so that it can override whatever was composed. By the rules of a JSON merge
    // patch, a null removes its key, an array is replaced whole, and an empty object changes
    // nothing.
    status.merge_patch(patch);
    return status;
}

Json StatusReport::Versions() const {
    Json versions{{"this", VersionText(_device.software)}};
    // Strictly later than 4.0: version 4.0 itself does not report it, 4.0.1 does.
    if (_device.software > QVersionNumber(4, 0))
        versions["web_api"] = VersionText(_device.api);
    if (!Since(4, 1)) {
        versions["device"]["model"] = _device.model;
        return versions;
    }
    // The same value has the key `system` in 4.1 and 4.2, and `filesystem` from 4.3 on.
    versions[Since(4, 3) ? "filesystem" : "system"] = "v2.6.1";
    if (Since(4, 3))
        versions["kernel"] = "v5.10.160";
    versions["hardware"] = "v1.2.0";
    versions["firmware"] = _device.ReportedFirmwareVersion();
    return versions;
}

Json StatusReport::Identity() const {
    return {{"model", _device.model},  {"SN", _device.options.serialNumber},
            {"powerup_cnt", 142},      {"manufacture_date", "2026-03-18"},
            {"acc_work_dist", 86'420}, {"acc_work_time", 131'400}};
}

Json StatusReport::Controller() const {
    // The names must stay in the order of RecordState's enumerators. The state may be an override,
    // while the duration and the project's name still come from the recorder.
    Json controller = Status(State(), RecordState::SelfCheck,
                             {"self-check", "error", "ready", "init", "record", "save", "force save"});
    // Cut to whole seconds: 59.9 is reported as 59.
    controller["duration"] = static_cast<int>(_recorder.Seconds());
    controller["project_name"] = _recorder.ProjectName();
    if (!Since(4, 0))
        controller["photo_taking"] = _device.photoEnd.hasExpired() ? Status(0, "idle") : Status(1, "taking");
    return controller;
}

Json StatusReport::Hardware() const {
    return {{"disk", Disk()},
            {"CPU", {{"usage", IsScanning() ? 64 : 12}, {"temperature", IsScanning() ? 58 : 44}}},
            {"memory", {{"usage", IsScanning() ? 47 : 21}}}};
}

// There are three cases. A formatted card is mounted and holds the data; an unformatted one makes
// the scanner fall back to its internal disk; with no card neither is in use, and `use_internal`
// is false as well.
Json StatusReport::Disk() const {
    const bool hasCard = !_device.Has(Fault::CardMissing);
    const bool useInternal = hasCard && _device.Has(Fault::CardUnformatted);
    const bool isMounted = hasCard && !useInternal;
    // Free space above DiskSize raises the size with it, so the used space is 0 rather than
    // negative.
    const qint64 size = std::max(Device::DiskSize, _device.freeDisk);
    const qint64 used = size - _device.freeDisk;
    // Goes into `external` from 4.1 on and beside it before; it is empty unless a card is mounted.
    const char* permission = _device.Has(Fault::CardReadOnly) ? "r" : "rw";

    Json disk{
        {"use_internal", useInternal},
        {"internal", {{"total_size", size}, {"used_size", useInternal ? used : 9 * GiB}}},
        {"external", {{"exist", hasCard}, {"total_size", isMounted ? size : 0}, {"used_size", isMounted ? used : 0}}}};
    (Since(4, 1) ? disk["external"] : disk)["permission"] = isMounted ? permission : "";
    return disk;
}

Json StatusReport::Profile() const {
    Json profile{{"disk", Disk()}};
    // These versions have no `module` section, so the fix and the battery are reported here. The
    // battery is given as the share used: a charge of 80 becomes 20, where Battery() reports 80.
    if (!Since(4, 0)) {
        profile["RTK"] = RtkLink();
        profile["RTK"]["status"] = Fix();
        profile["battery"]["status"]["usage_percent"] = 100 - _device.battery;
    }
    return profile;
}

Json StatusReport::Modules() const {
    using namespace Health;
    Json rtk = Codes(Fault::RtkFailing, RtkError, RtkNormal, RtkNormal);
    rtk["data"] = {{"hardware_version", "v2.0.0"}, {"firmware_version", "v3.1.4"}};
    // update() merges top-level keys into `data`. RtkLink() and Fix() have no key in common, so
    // neither overwrites the other.
    rtk["data"].update(RtkLink());
    rtk["data"].update(Fix());

    Json modules{{"LiDAR", Lidar()},
                 {"camera", Codes(Fault::CameraFailing, CameraError, CameraRunning, CameraReady)},
                 {"RTK", rtk},
                 {"battery", Battery()}};
    if (Since(4, 1)) {
        modules["IMU"] = Codes(Fault::ImuFailing, ImuInitFailed, ImuWorking, ImuStandby);
        modules["mapping"] = Mapping();
        // The warning is an object without `codes`, and it wins when the recorder is failing too.
        modules["recorder"] = _device.Has(Fault::RecorderWarning)
                                  ? Json::object()
                                  : Codes(Fault::RecorderFailing, RecorderError, RecorderRunning, RecorderReady);
    }
    return modules;
}

// A fault outweighs the scanner's state; otherwise the code depends on whether it is scanning.
Json StatusReport::Codes(Fault fault, unsigned failed, unsigned scanning, unsigned idle) const {
    const unsigned healthy = IsScanning() ? scanning : idle;
    return {{"codes", Json::array({_device.Has(fault) ? failed : healthy})}};
}

Json StatusReport::Lidar() const {
    Json lidar = Codes(Fault::LidarFailing, Health::LidarInitFailed, Health::LidarWorking, Health::LidarStandby);
    // This fault changes only the message; the code stays that of a working LiDAR.
    lidar["msg"] = _device.Has(Fault::LidarWarning) ? "ERROR: the window is dirty or covered" : "OK";
    lidar["data"] = {{"SN", "LD47H0213"},  {"firmware_version", "v13.18.2"},        {"hardware_version", "v1.1.0"},
                     {"powerup_cnt", 151}, {"temperature", IsScanning() ? 52 : 39}, {"time_sync", true}};
    if (Since(4, 1))
        lidar["data"]["model"] = "QL-360";
    return lidar;
}

Json StatusReport::Battery() const {
    using namespace Health;
    // A failing battery reports two codes at once, so a client must read the whole array. The
    // voltage rises linearly with the charge, 13,200 at 0, 15,000 at 50 and 16,800 at 100, and is
    // clamped, while `avail_percent` is passed on as it is.
    return {{"codes", _device.Has(Fault::BatteryFailing) ? Json::array({BatteryBadLength, BatteryBadChecksum})
                                                         : Json::array({BatteryWorking})},
            {"data",
             {{"hardware_version", "v1.0.0"},
              {"firmware_version", "v1.3.2"},
              {"voltage", 13'200 + 36 * std::clamp(_device.battery, 0, 100)},
              {"current", IsScanning() ? -1900 : -700},
              {"temperature", 31},
              {"avail_percent", _device.battery},
              {"cycle_count", 37}}}};
}

Json StatusReport::Fix() const {
    const GeoPosition position = _rtk.Position();
    // Without a fix the position and `hdop` are empty strings rather than zeros, which would read
    // as a real place. The satellites and the quality are reported either way.
    const auto text = [this](double value, int decimals) {
        return _rtk.Quality() > FixQuality::None ? QString::number(value, 'f', decimals) : QString();
    };
    return {{"num_sats", QString::number(_rtk.Satellites())},
            {"lat", text(position.latitude, 8)},
            {"lon", text(position.longitude, 8)},
            {"geo_sep", text(position.height, 3)},
            {"hdop", text(_rtk.Hdop(), 1)},
            {"quality", {{"code", static_cast<int>(_rtk.Quality())}}}};
}

Json StatusReport::RtkLink() const {
    return {{"signal_strength", _rtk.signalStrength},
            {"station_connection_status", _rtk.IsCorrected() ? 2 : 0},
            {"rtcm", {{"source", static_cast<int>(_rtk.source)}, {"received", _rtk.IsCorrected()}}}};
}

Json StatusReport::Mapping() const {
    Json mapping = Codes(Fault::MappingFailing, Health::MappingDrift, Health::MappingNormal, Health::MappingReady);
    mapping["data"] = {{"scan_resumer", Status(reportedResume.value_or(_recorder.Resume()), ResumeStatus::Ready,
                                               {"ready", "collecting", "processing", "registered", "not registered"})},
                       {"user_hint", UserHint()}};
    return mapping;
}

// Only one hint can be shown, so the first match wins, from the highest code down: drifting while
// tilted gives 6, not 3. Outside a recording the hint is normal whatever the faults.
Json StatusReport::UserHint() const {
    if (State() != RecordState::Record)
        return Status(1, "normal");
    if (_device.Has(Fault::HintDrift) || _device.Has(Fault::MappingFailing))
        return Status(6, "drift");
    if (_device.Has(Fault::HintTurning))
        return Status(5, "rotating too fast");
    if (_device.Has(Fault::HintTooFast))
        return Status(4, "moving too fast");
    if (_device.Has(Fault::HintTilted))
        return Status(3, "tilted");

    const double loop = World::Shared().LoopSeconds();
    // For a loop of 120 seconds the hint shows just after 120 until 122, and again from 240 until
    // 242. The first comparison keeps it from showing as the recording starts.
    const bool isBackAtStart = _recorder.Seconds() > loop && std::fmod(_recorder.Seconds(), loop) < 2;
    return isBackAtStart || _device.Has(Fault::HintLoop) ? Status(2, "loop detected") : Status(1, "normal");
}

} // namespace Simulator
