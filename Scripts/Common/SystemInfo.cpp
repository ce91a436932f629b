/*
 * Turns one JSON status message into a SystemInfo whose shape does not depend on the software
 * version that wrote it. Parse() hands the root object to a StatusReader, which reads the
 * message's own version first and then picks the place of each group by it. An absent optional
 * group keeps the defaults of SystemInfo, while an absent required value throws Engine::Error.
 * Parse() catches that error, so a message is either taken as a whole or dropped.
 */
#include "Scripts/Common/SystemInfo.h"

#include "Scripts/Common/Extensions.h"
#include "Scripts/Common/Log.h"

#include <cmath>

namespace Quorvel::Common {
namespace {

using namespace Extensions;

// The versions of the scanner's software at which the layout changed.
constexpr Version V4_0{4, 0};
// From here on the device, controller and disk groups have other paths, and the load, IMU, mapping
// and recorder are read as well.
constexpr Version V4_1{4, 1};
// From here on the system version stands under "filesystem", and a kernel version is read.
constexpr Version V4_3{4, 3};

// The fallback is parsed like a text from the message, and a text that TryParse() refuses leaves
// the result empty.
std::optional<Version> ReadVersion(JsonToken object, const QString& key, const char* fallback = "") {
    return Version::TryParse(SafeGet(object, key, fallback));
}

/// A value without which the message is of no use.
template <typename T>
T Require(JsonToken token, const QStringList& path) {
    // Goes down one key at a time. For the path rtcm, source the error below reads "rtcm.source is
    // missing or of the wrong type".
    for (const QString& key : path)
        token = token[key];
    if (const auto value = token.As<T>())
        return *value;
    throw Engine::Error(path.join('.') + " is missing or of the wrong type");
}

std::uint64_t ToStatusCode(const Engine::Json& element) {
    const auto code = JsonToken(element).As<std::uint64_t>();
    // A code of 1.5 leaves a remainder of 0.5 and is refused, while 2.0 leaves none. Booleans are
    // refused separately below, so that true cannot pass for the code 1.
    const bool isFraction = element.is_number_float() && std::fmod(element.get<double>(), 1) != 0;
    if (!code || isFraction || element.is_boolean())
        throw Engine::Error("a status code is not an unsigned integer");
    return *code;
}

/// Fills a SystemInfo from one message, each group from where the message's own version puts it.
class StatusReader {
public:
    explicit StatusReader(JsonToken root) : _root(root) {}

    // Callable only on a temporary, because it moves the result out and leaves the reader spent.
    // ReadVersions() has to come first, since each Since() test depends on the version it stores.
    SystemInfo Read() && {
        ReadVersions();
        ReadDevice();
        ReadRecord();
        ReadDisks();
        if (Since(V4_0)) {
            ReadLidar();
            ReadRtk();
            ReadBattery();
            ReadModule("camera", _info.camera);
        } else {
            ReadProfileRtk();
            ReadProfileBattery();
        }
        if (Since(V4_1)) {
            ReadLoad();
            ReadModule("IMU", _info.imu);
            ReadMapping();
            // A recorder object without a list of codes clears hasStatus. With no recorder object
            // at all the flag keeps its default of true.
            if (const JsonToken recorder = ReadModule("recorder", _info.recorder))
                _info.recorder.hasStatus = IsValidJArray(recorder["codes"]);
        }
        return std::move(_info);
    }

private:
    // The bound is inclusive, so version 4.1 itself passes Since(V4_1).
    bool Since(const Version& version) const { return _info.selfVersion >= version; }

    void ReadVersions() {
        const JsonToken version = _root["version"];
        // The one version that is required, because without it no other group could be located.
        const auto self = IsValidJObject(version) ? ReadVersion(version, "this") : std::nullopt;
        if (!self)
            throw Engine::Error("version.this is missing or not a version");
        _info.selfVersion = *self;

        if (Since(V4_1)) {
            _info.systemVersion = ReadVersion(version, Since(V4_3) ? "filesystem" : "system");
            _info.hardwareVersion = ReadVersion(version, "hardware");
            _info.firmwareVersion = ReadVersion(version, "firmware");
        }
        if (Since(V4_3))
            _info.kernelVersion = ReadVersion(version, "kernel");
        // The comparison is strict, unlike Since(): 4.0 itself gets web API version 1, and 4.1
        // without a "web_api" entry gets 2.0.
        _info.webApiVersion = *self > V4_0 ? ReadVersion(version, "web_api", "v2.0") : Version{1};
    }

    void ReadDevice() {
        // Before 4.1 the object sits inside "version" and only the model is taken from it, so the
        // serial number and the counters keep their defaults.
        const JsonToken device = Since(V4_1) ? _root["device"] : SafeGetChildToken(_root, {"version", "device"});
        if (!IsValidJObject(device))
            return;
        _info.deviceModel = SafeGet(device, "model", "default");
        if (!Since(V4_1))
            return;
        _info.SN = SafeGet(device, "SN", "");
        _info.powerupCnt = SafeGet(device, "powerup_cnt", 0);
        _info.manufactureDate = SafeGet(device, "manufacture_date", "");
        _info.accWorkDist = SafeGet(device, "acc_work_dist", 0);
        _info.accWorkTime = SafeGet(device, "acc_work_time", 0);
    }

    void ReadRecord() {
        const JsonToken controller = Since(V4_1) ? _root["controller"] : _root["operation"]["record"];
        if (!IsValidJObject(controller))
            return;
        if (const JsonToken status = controller["status"]; IsValidJObject(status))
            _info.record.statusCode = SafeGet(status, "code", 0);
        // A controller without a duration gives -1, whereas a message without a controller leaves
        // the 0 of Record.
        _info.record.duration = SafeGet(controller, "duration", -1);
        _info.record.projectName = SafeGet(controller, "project_name", "");
        // Older messages must carry this code once they have a record object, or the whole message
        // is dropped. Only the code 1 means that a photo is being taken.
        if (!Since(V4_0))
            _info.record.isTakingPhoto = Require<int>(controller, {"photo_taking", "status", "code"}) == 1;
    }

    // A template parameter, because the internal and external disks are unrelated types that share
    // these two field names.
    static void ReadSizes(JsonToken object, auto& disk) {
        disk.totalSize = SafeGet(object, "total_size", std::uint64_t{0});
        disk.usedSize = SafeGet(object, "used_size", std::uint64_t{0});
    }

    void ReadDisks() {
        const JsonToken disk = _root[Since(V4_1) ? "hardware" : "profile"]["disk"];
        if (!IsValidJObject(disk))
            return;
        _info.disk.useInternal = SafeGet(disk, "use_internal", false);
        if (const JsonToken internal = disk["internal"]; IsValidJObject(internal))
            ReadSizes(internal, _info.disk.internalDisk);

        auto& card = _info.disk.externalDisk;
        const JsonToken external = disk["external"];
        if (IsValidJObject(external)) {
            card.exist = SafeGet(external, "exist", false);
            ReadSizes(external, card);
        }
        // The permission may stand in the card's own object or beside it in the disk object, and
        // the card's own wins. A text of "rw" sets both flags below, and "r" only the first.
        const QString permission = SafeGet(external["permission"] ? external : disk, "permission", "");
        card.hasReadPermission = permission.contains('r');
        card.hasWritePermission = permission.contains('w');
    }

    void ReadLoad() {
        if (const JsonToken cpu = _root["hardware"]["CPU"]; IsValidJObject(cpu)) {
            _info.cpu.usage = static_cast<float>(SafeGet(cpu, "usage", 0));
            _info.cpu.temperature = SafeGet(cpu, "temperature", 0);
        }
        if (const JsonToken memory = _root["hardware"]["memory"]; IsValidJObject(memory))
            _info.memory.usage = static_cast<float>(SafeGet(memory, "usage", 0));
    }

    /// Takes the module's codes and returns its object.
    JsonToken ReadModule(const QString& name, SystemInfo::Module& target) const {
        const JsonToken object = SafeGetChildToken(_root, {"module", "status", name});
        // Codes are appended in the order of the message. ToStatusCode() throws on a bad element,
        // so a single one rejects the whole message, while a missing list just leaves the codes
        // empty.
        if (const JsonToken codes = object["codes"]; IsValidJArray(codes))
            std::ranges::transform(*codes, std::back_inserter(target.statusCodes), ToStatusCode);
        return object;
    }

    // Shared by the LiDAR, RTK and battery data, which have no common base but name these fields
    // alike.
    static void ReadModuleVersions(JsonToken data, auto& target) {
        target.hardwareVersion = ReadVersion(data, "hardware_version", "v0.0");
        target.firmwareVersion = ReadVersion(data, "firmware_version", "v0.0");
    }

    void ReadLidar() {
        const JsonToken object = ReadModule("LiDAR", _info.lidar);
        // Read before the check on the data, so a module that sends a message without data still
        // has it recorded.
        if (object)
            _info.lidar.msg = SafeGet(object, "msg", "");
        const JsonToken data = object["data"];
        if (!IsValidJObject(data))
            return;
        auto& lidar = _info.lidar.lidarData;
        lidar.SN = SafeGet(data, "SN", "");
        ReadModuleVersions(data, lidar);
        lidar.powerupCount = SafeGet(data, "powerup_cnt", "");
        lidar.temperature = SafeGet(data, "temperature", "");
        lidar.timeSync = SafeGet(data, "time_sync", false);
        if (Since(V4_1))
            lidar.model = SafeGet(data, "model", "v0.0");
    }

    // The caller supplies the lookup, because the same keys lie directly in the data from 4.0 on
    // and under "status" in the older profile.
    void ReadPosition(const std::function<QString(const QString& key)>& readText) {
        auto& rtk = _info.rtk.rtkData;
        rtk.numSats = readText("num_sats");
        rtk.lat = readText("lat");
        rtk.lon = readText("lon");
        rtk.geoSep = readText("geo_sep");
        rtk.hdop = readText("hdop");
    }

    void ReadRtk() {
        const JsonToken data = ReadModule("RTK", _info.rtk)["data"];
        if (!IsValidJObject(data))
            return;
        auto& rtk = _info.rtk.rtkData;
        ReadModuleVersions(data, rtk);
        // A key missing from the data gives -1 here, whereas missing data returns above and leaves
        // the 0 of RtkData.
        rtk.signalStrength = SafeGet(data, "signal_strength", -1);
        rtk.stationConnectionStatus = SafeGet(data, "station_connection_status", -1);
        ReadPosition([data](const QString& key) { return SafeGet(data, key, ""); });
        if (const JsonToken quality = data["quality"]; IsValidJObject(quality))
            rtk.qualityCode = SafeGet(quality, "code", -1);
        if (const JsonToken rtcm = data["rtcm"]; IsValidJObject(rtcm)) {
            rtk.rtcmSource = SafeGet(rtcm, "source", 0);
            rtk.rtcmReceived = SafeGet(rtcm, "received", false);
        }
    }

    // The older layout is stricter than ReadRtk(): signal, station and position may be absent, but
    // the quality code and both RTCM values must be there, or the message is dropped.
    void ReadProfileRtk() {
        const JsonToken object = _root["profile"]["RTK"];
        auto& rtk = _info.rtk.rtkData;
        rtk.signalStrength = object["signal_strength"].As<int>().value_or(-1);
        rtk.stationConnectionStatus = object["station_connection_status"].As<int>().value_or(-1);
        ReadPosition([object](const QString& key) { return object["status"][key].As<QString>().value_or(""); });
        rtk.qualityCode = Require<int>(object, {"status", "quality", "code"});
        rtk.rtcmSource = Require<int>(object, {"rtcm", "source"});
        rtk.rtcmReceived = Require<bool>(object, {"rtcm", "received"});
    }

    void ReadBattery() {
        const JsonToken data = ReadModule("battery", _info.battery)["data"];
        if (!IsValidJObject(data))
            return;
        auto& battery = _info.battery.batteryData;
        ReadModuleVersions(data, battery);
        battery.voltage = SafeGet(data, "voltage", 0);
        battery.current = SafeGet(data, "current", 0);
        battery.temperature = SafeGet(data, "temperature", 0);
        battery.availPercent = SafeGet(data, "avail_percent", 0);
        battery.cycleCount = SafeGet(data, "cycle_count", 0);
    }

    void ReadProfileBattery() {
        // Read in 16 bits, so that no value can overflow the subtraction.
        const auto used = _root["profile"]["battery"]["status"]["usage_percent"].As<std::int16_t>();
        // The older message reports the used share, so 30 becomes 70 available. An absent value
        // counts as 0 used and gives 100.
        _info.battery.batteryData.availPercent = 100 - used.value_or(0);
    }

    void ReadMapping() {
        const JsonToken data = ReadModule("mapping", _info.mapping)["data"];
        auto& mapping = _info.mapping.mappingData;
        // The two statuses are checked apart, so either may be absent. Its code then stays 0,
        // which neither ScanResumerStatusCode nor UserHintStatusCode contains, as both start at 1.
        if (const JsonToken status = data["scan_resumer"]["status"]; IsValidJObject(status)) {
            mapping.resumerStatusCode = SafeGet(status, "code", 0);
            mapping.resumerStatusMsg = SafeGet(status, "msg", "");
        }
        if (const JsonToken status = data["user_hint"]["status"]; IsValidJObject(status)) {
            mapping.userHintCode = SafeGet(status, "code", 0);
            mapping.userHintMsg = SafeGet(status, "msg", "");
        }
    }

    JsonToken _root;
    SystemInfo _info;
};

} // namespace

std::optional<SystemInfo> SystemInfo::Parse(const QString& msg) {
    try {
        const auto root = Engine::ParseJsonObject(msg.toUtf8());
        if (!root)
            throw Engine::Error("it is not a JSON object");
        return StatusReader(*root).Read();
    } catch (const Engine::Error& error) {
        // Reached for text that is no JSON object as well as for each required value or status
        // code that failed. Other exception types pass through to the caller.
        LOG::LogErr(QString("Cannot parse the device status: ") + error.what());
        return std::nullopt;
    }
}

} // namespace Quorvel::Common
