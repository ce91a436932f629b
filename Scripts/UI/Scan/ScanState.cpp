#include "Scripts/UI/Scan/ScanState.h"

namespace Quorvel::UI {

DiskInUse::DiskInUse(const Common::SystemInfo::Disk& disk)
    : total(static_cast<double>(disk.useInternal ? disk.internalDisk.totalSize : disk.externalDisk.totalSize)),
      free(total - static_cast<double>(disk.useInternal ? disk.internalDisk.usedSize : disk.externalDisk.usedSize)) {}

void ScanState::Advance(const Common::SystemInfo* status) {
    isConnectedCur = status != nullptr;
    recordStatusPre = recordStatusCur;
    recordStatusCur = status ? static_cast<RecordType>(status->record.statusCode) : RecordType::StateUnknown;
    if (status) {
        batteryAvailPercent = status->battery.batteryData.availPercent;
        diskAvailSize = DiskInUse(status->disk).free;
    }
}

} // namespace Quorvel::UI
