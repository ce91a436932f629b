#pragma once

#include "Scripts/Common/SystemInfo.h"

namespace Quorvel::Common {

/// The disk to which the scanner records, in bytes.
struct DiskInUse {
    explicit DiskInUse(const SystemInfo::Disk& disk)
        : total(static_cast<double>(disk.useInternal ? disk.internalDisk.totalSize : disk.externalDisk.totalSize)),
          free(total -
               static_cast<double>(disk.useInternal ? disk.internalDisk.usedSize : disk.externalDisk.usedSize)) {}

    double total;
    double free; ///< Negative when the scanner reports more used than there is.
};

} // namespace Quorvel::Common
