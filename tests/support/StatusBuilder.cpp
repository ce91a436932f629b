/*
 * Holds a status message as a JSON tree that starts from one healthy sample and is changed in
 * place by JSON pointer. The setters return the builder, so changes can be chained, and later ones
 * win over earlier ones. Each builder parses its own copy, so tests share no state.
 */
#include "tests/support/StatusBuilder.h"

namespace Testing {
namespace {

// The internal disk has 512 GiB with 100 GiB used, so 412 GiB are free. Several RTK values, such
// as `num_sats`, `lat` and `hdop`, are text and not numbers; a test that replaces them should keep
// that form.
constexpr char Healthy[] = R"({
  "version": {"this": "v4.3.0", "filesystem": "v1.4.0", "kernel": "v5.10.160", "hardware": "v2.1", "firmware": "v2.3.1",
              "web_api": "v2.3"},
  "device": {"model": "Quorvel-Tessik", "SN": "QT24A00117", "powerup_cnt": 214, "manufacture_date": "2024-05-17",
             "acc_work_dist": 48210, "acc_work_time": 190800},
  "controller": {"status": {"code": 2}, "duration": 0, "project_name": ""},
  "hardware": {
    "disk": {"use_internal": true, "internal": {"total_size": 549755813888, "used_size": 107374182400},
             "external": {"exist": true, "total_size": 274877906944, "used_size": 10737418240, "permission": "rw"}},
    "CPU": {"usage": 37, "temperature": 54},
    "memory": {"usage": 42}
  },
  "module": {"status": {
    "LiDAR": {"codes": [1], "msg": "working",
              "data": {"SN": "L7731902", "firmware_version": "v13.18.2", "hardware_version": "v1.1", "powerup_cnt": 230,
                       "temperature": 48.5, "time_sync": true, "model": "QL-32"}},
    "IMU": {"codes": [257]},
    "camera": {"codes": [66049]},
    "RTK": {"codes": [768],
            "data": {"hardware_version": "v1.2", "firmware_version": "v3.4", "signal_strength": 27,
                     "station_connection_status": 2, "num_sats": "24", "lat": "31.2304", "lon": "121.4737",
                     "geo_sep": "10.6", "hdop": "0.7", "quality": {"code": 4},
                     "rtcm": {"source": 0, "received": true}}},
    "battery": {"codes": [66561],
                "data": {"hardware_version": "v1.0", "firmware_version": "v1.6", "voltage": 15800, "current": -1450,
                         "temperature": 31, "avail_percent": 86, "cycle_count": 58}},
    "mapping": {"codes": [67329],
                "data": {"scan_resumer": {"status": {"code": 1, "msg": "ready"}},
                         "user_hint": {"status": {"code": 1, "msg": "normal"}}}},
    "recorder": {"codes": [67073]}
  }}
})";

} // namespace

StatusBuilder::StatusBuilder() : _status(Engine::Json::parse(Healthy)) {}

// Missing objects on the way are created: setting "/module/status/IMU/data/temperature" adds a
// `data` object that the sample lacks. A misspelt pointer therefore adds a member without any
// error.
StatusBuilder& StatusBuilder::Set(const std::string& pointer, const Engine::Json& value) {
    _status[Engine::Json::json_pointer(pointer)] = value;
    return *this;
}

// Looks up the parent and erases the last name from it. A missing parent throws, while a missing
// member in an existing parent changes nothing. It works for members of objects, not for elements
// of arrays.
StatusBuilder& StatusBuilder::Remove(const std::string& pointer) {
    const Engine::Json::json_pointer path(pointer);
    _status.at(path.parent_pointer()).erase(path.back());
    return *this;
}

// Only the used size changes. For 4 GiB free it becomes 549755813888 - 4294967296 = 545460846592.
// `bytes` must not exceed the total, since the unsigned subtraction would wrap.
StatusBuilder& StatusBuilder::FreeDisk(std::uint64_t bytes) {
    Engine::Json& disk = _status["hardware"]["disk"]["internal"];
    disk["used_size"] = disk["total_size"].get<std::uint64_t>() - bytes;
    return *this;
}

} // namespace Testing
