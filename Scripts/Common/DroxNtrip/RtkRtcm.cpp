/*
 * Writes a block of corrections as compact JSON text.
 */
#include "Scripts/Common/DroxNtrip/RtkRtcm.h"

#include "engine/core/Json.h"

namespace Quorvel::Common::DroxNtrip {

QString RtkRtcm::ToJsonText() const {
    // The keys are spelled out here, so renaming a member leaves the message unchanged, but a new
    // member is left out until it is listed.
    return Engine::ToCompactText({{"version", version},
                                  {"uuid", uuid},
                                  {"recv_time", recv_time},
                                  {"send_time", send_time},
                                  {"signal_strength", signal_strength},
                                  {"station_connection_status", station_connection_status},
                                  {"GGA", GGA},
                                  {"RTCM", RTCM}});
}

} // namespace Quorvel::Common::DroxNtrip
