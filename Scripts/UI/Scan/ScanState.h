#pragma once

#include "Scripts/Common/SystemInfo.h"
#include "Scripts/Common/Types.h"

namespace Quorvel::UI {

/// Below the first limit of each pair the gauge warns; at the second a scan is refused or stopped.
struct ScanThresholds {
    int batteryThres1 = 15; ///< Percent.
    int batteryThres2 = 5;
    int diskThres1 = 10; ///< GiB.
    int diskThres2 = 5;

    static constexpr double Bytes(int gibibytes) { return gibibytes * 1024.0 * 1024 * 1024; }
};

/// What the scan screen keeps of the scanner's status from one pass of its loop to the next.
struct ScanState {
    using RecordType = Types::StateRecordType;

    static constexpr float PassSeconds = 0.1F;

    static bool IsSaving(RecordType state) {
        return state == RecordType::StateSave || state == RecordType::StateForceSave;
    }

    /// Begins a pass; `status` is null while there is none.
    void Advance(const Common::SystemInfo* status);

    /// A stop went out unseen: the next pass takes the scan for saving, as it would after a press.
    void ExpectSave() { recordStatusCur = RecordType::StateSave; }

    /// Initialising or recording.
    bool IsScanning() const {
        return recordStatusCur == RecordType::StateInit || recordStatusCur == RecordType::StateRecord;
    }

    bool isConnectedCur = false;
    /// As the scanner sent it, so perhaps none of the enumerators.
    RecordType recordStatusCur = RecordType::StateUnknown;
    RecordType recordStatusPre = RecordType::StateUnknown;
    int batteryAvailPercent = 0;
    double diskAvailSize = 0;
};

} // namespace Quorvel::UI
