#include "Scripts/Common/DroxNtrip/IDroxNtrip.h"

namespace Quorvel::Common::DroxNtrip {

void IDroxNtrip::Process(const QString& response) const {
    if (_processCallback)
        _processCallback(response);
}

void IDroxNtrip::Log(const QString& msg) const {
    if (_logCallback)
        _logCallback("[DroxNtrip] " + msg);
}

void IDroxNtrip::SetCallbacks(ProcessCallback processCallback, LogCallback logCallback) {
    _processCallback = std::move(processCallback);
    _logCallback = std::move(logCallback);
}

} // namespace Quorvel::Common::DroxNtrip
