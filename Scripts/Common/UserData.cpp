/*
 * Builds the upload's JSON object from a UserData, with the four version texts nested in an object
 * of their own.
 */
#include "Scripts/Common/UserData.h"

namespace Quorvel::Common {

Engine::Json UserData::ToJson() const {
    return {
        {"version",
         {{"this", version.this_}, {"app", version.app}, {"firmware", version.firmware}, {"studio", version.studio}}},
        {"data_type", data_type},
        {"device_sn", device_sn},
        {"identifier", identifier},
        {"data", data},
    };
}

} // namespace Quorvel::Common
