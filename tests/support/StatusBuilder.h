#pragma once

#include "Scripts/Common/SystemInfo.h"
#include "Scripts/Common/Types.h"
#include "engine/core/Json.h"

namespace Testing {

/// A status message in the v4.3 layout, of a healthy Quorvel-Tessik that is ready to scan until it is told otherwise:
/// `StatusBuilder().State(StateRecord).Battery(4).Info()`.
class StatusBuilder {
public:
    static constexpr std::uint64_t GiB = 1ULL << 30;

    StatusBuilder();

    /// By JSON pointer, such as "/module/status/RTK/data/hdop".
    StatusBuilder& Set(const std::string& pointer, const Engine::Json& value);
    StatusBuilder& Remove(const std::string& pointer);

    StatusBuilder& Model(const QString& model) { return Set("/device/model", model); }
    StatusBuilder& State(Quorvel::Types::StateRecordType state) { return Set("/controller/status/code", state); }
    StatusBuilder& Project(const QString& name) { return Set("/controller/project_name", name); }
    StatusBuilder& Battery(int percent) { return Set("/module/status/battery/data/avail_percent", percent); }

    /// Of the internal disk, which is the one in use.
    StatusBuilder& FreeDisk(std::uint64_t bytes);

    /// `name` is "LiDAR", "IMU", "camera", "RTK", "battery", "mapping" or "recorder".
    template <typename... Code>
    StatusBuilder& Codes(const std::string& name, Code... codes) {
        return Set("/module/status/" + name + "/codes", std::vector<std::uint64_t>{std::uint64_t(codes)...});
    }

    QString Text() const { return Engine::ToCompactText(_status); }

    /// Throws when the text does not parse.
    Quorvel::Common::SystemInfo Info() const { return Quorvel::Common::SystemInfo::Parse(Text()).value(); }

private:
    Engine::Json _status;
};

} // namespace Testing
