#include "Scripts/UI/Scan/ScanState.h"

#include "Scripts/Common/DiskInUse.h"

namespace Quorvel::UI {

void ScanState::Advance(const Common::SystemInfo* status) {
    isConnectedCur = status != nullptr;
    recordStatusPre = recordStatusCur;
    recordStatusCur = status ? static_cast<RecordType>(status->record.statusCode) : RecordType::StateUnknown;
    if (status) {
        batteryAvailPercent = status->battery.batteryData.availPercent;
        diskAvailSize = Common::DiskInUse(status->disk).free;
    }
}

} // namespace Quorvel::UI
