#include "Scripts/UI/AlbumPanel/AlbumLinks.h"

#include "Scripts/Common/Types.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Dialog/Toast.h"

namespace Quorvel::UI {

bool AlbumLinks::RefuseWhileBusy() const {
    const auto& status = SystemMonitor::systemInfo;
    const bool isBusy = status && status->record.statusCode == static_cast<int>(Types::StateRecordType::StateRecord);
    if (isBusy)
        toast.ShowMessage(LocaleManager::tr("作业中，禁止此操作"), 2);
    return isBusy;
}

} // namespace Quorvel::UI
