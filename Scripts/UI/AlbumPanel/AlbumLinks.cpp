/*
 * Holds album commands back according to the scanner's state. Each check compares the record
 * status code of the latest status with a range of states, and on a match shows a toast and
 * returns true, so that the caller can stop.
 */
#include "Scripts/UI/AlbumPanel/AlbumLinks.h"

#include "Scripts/Common/Types.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Dialog/Toast.h"

namespace Quorvel::UI {

namespace {

using Types::StateRecordType;

// Both ends belong to the range. Without a status the answer is false, so a caller that needs a
// connected scanner has to check for one itself.
bool IsIn(StateRecordType first, StateRecordType last) {
    const auto& status = SystemMonitor::systemInfo;
    return status && status->record.statusCode >= static_cast<int>(first) &&
           status->record.statusCode <= static_cast<int>(last);
}

} // namespace

bool AlbumLinks::RefuseWhileBusy() const {
    const bool isBusy = IsIn(StateRecordType::StateRecord, StateRecordType::StateRecord);
    if (isBusy)
        toast.ShowMessage(LocaleManager::tr("作业中，禁止此操作"), 2);
    return isBusy;
}

bool AlbumLinks::RefuseWhileWorking() const {
    const bool isWorking = IsIn(StateRecordType::StateInit, StateRecordType::StateForceSave);
    if (isWorking)
        toast.ShowMessage(LocaleManager::tr("作业中，禁止此操作"), 2);
    return isWorking;
}

} // namespace Quorvel::UI
