/*
 * Parses a fuzzed device status with SystemInfo::Parse and holds the result against the same text
 * read as plain JSON. ReadStatus first matches the outcome with the log, then RequireContents
 * looks up the paths that belong to the parsed version and passes the values to RequireExact and
 * RequireCodes. An empty JsonToken stands for a part that the version does not have, and its code
 * lists must then be empty.
 */
#include "Scripts/Common/JsonToken.h"
#include "Scripts/Common/SystemInfo.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/LogCapture.h"

namespace Fuzz {
namespace {

using namespace Quorvel::Common;

/// A whole number arrives as it is, or not at all: it never wraps round into a plausible one.
template <typename T>
void RequireExact(JsonToken wire, T value, std::type_identity_t<T> fallback) {
    // Absent values, fractions and texts are left unchecked here.
    if (!wire || !wire->is_number_integer())
        return;
    // in_range compares before converting. For a 32-bit T, 4294967297 must give the fallback,
    // where a bare cast would give 1.
    const auto holds = [&](auto number) { return value == (std::in_range<T>(number) ? T(number) : fallback); };
    Require(wire->is_number_unsigned() ? holds(wire->get<std::uint64_t>()) : holds(wire->get<std::int64_t>()),
            "whole numbers are exact");
}

void RequireCodes(JsonToken module, const SystemInfo::Module& read) {
    const JsonToken codes = module["codes"];
    // Items that are no numbers still count towards the size, though the loop does not compare
    // their values. After this check the loop can index `codes` freely.
    Require(read.statusCodes.size() == (codes && codes->is_array() ? codes->size() : 0), "no code is lost or made up");
    for (std::size_t k = 0; k < read.statusCodes.size(); ++k)
        Require(!codes->at(k).is_number() || codes->at(k) == read.statusCodes[k], "codes are exact");
}

void RequireContents(JsonToken root, const SystemInfo& info) {
    // Version 3.9 has no modules, 4.0 has them but keeps the older record and disk paths, and 4.1
    // moves both and adds three modules.
    const bool hasModules = info.selfVersion >= Version{4, 0};
    const bool hasHardware = info.selfVersion >= Version{4, 1};

    const JsonToken controller = hasHardware ? root["controller"] : root["operation"]["record"];
    RequireExact(controller["status"]["code"], info.record.statusCode, 0);
    RequireExact(controller["duration"], info.record.duration, -1);
    if (const JsonToken name = controller["project_name"]; name && name->is_string())
        Require(name->get<QString>() == info.record.projectName, "the project's name is the message's");

    const JsonToken disk = root[hasHardware ? "hardware" : "profile"]["disk"];
    RequireExact(disk["internal"]["total_size"], info.disk.internalDisk.totalSize, 0);
    RequireExact(disk["external"]["used_size"], info.disk.externalDisk.usedSize, 0);

    const JsonToken modules = hasModules ? root["module"]["status"] : JsonToken();
    RequireExact(modules["battery"]["data"]["avail_percent"], info.battery.batteryData.availPercent, 0);
    RequireCodes(modules["LiDAR"], info.lidar);
    RequireCodes(modules["RTK"], info.rtk);
    RequireCodes(modules["battery"], info.battery);
    RequireCodes(modules["camera"], info.camera);

    const JsonToken laterModules = hasHardware ? modules : JsonToken();
    RequireCodes(laterModules["IMU"], info.imu);
    RequireCodes(laterModules["mapping"], info.mapping);
    RequireCodes(laterModules["recorder"], info.recorder);
}

} // namespace

bool ReadStatus(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    // The capture must stand before Parse runs, or a refusal would go unseen.
    const Testing::LogCapture log;
    const auto info = SystemInfo::Parse(text);
    const bool toldWhy = !log.entries.empty() && log.entries.back().message.contains("Cannot parse the device status");
    Require(toldWhy == !info, "a refusal, and nothing else, is logged as one");
    if (!info)
        return false;

    Require(Version::TryParse(info->selfVersion.ToString()) == info->selfVersion, "a version survives its own text");
    Require(std::isfinite(info->cpu.usage) && std::isfinite(info->memory.usage), "loads are finite");
    // Parsed from the converted text, since fromUtf8 has already replaced invalid bytes that the
    // JSON parser would reject.
    const Engine::Json message = Engine::Json::parse(text.toStdString());
    RequireContents(message, *info);
    return true;
}

} // namespace Fuzz
