#pragma once

#include <QString>

#include <cstdint>

namespace Quorvel::Common::DroxNtrip {

/// One block of corrections as the device takes it. Times are UTC nanoseconds.
struct RtkRtcm {
    QString version = "v1.1";
    QString uuid;
    std::int64_t recv_time = 0; ///< When `GGA` came from the device.
    std::int64_t send_time = 0;
    int signal_strength = 0;
    int station_connection_status = 0;
    QString GGA;
    QString RTCM; ///< Base64.

    QString ToJsonText() const;
};

} // namespace Quorvel::Common::DroxNtrip
