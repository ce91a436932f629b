#include "Scripts/UI/AlbumPanel/StorageLine.h"

#include "Scripts/Common/DiskInUse.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/SystemMonitor.h"
#include "engine/phone/Phone.h"

namespace Quorvel::UI {
namespace {

QString DevicePart(const QString& color) {
    if (!SystemMonitor::systemInfo)
        return Engine::Format(LocaleManager::tr("设备剩余空间<color=#{0}>未知</color>"), color);

    const double free = Common::DiskInUse(SystemMonitor::systemInfo->disk).free;
    if (free == 0)
        return Engine::Format(LocaleManager::tr("设备<color=#{0}>未插入SD卡</color>"), color);
    return Engine::Format(LocaleManager::tr("设备剩余空间<color=#{0}>{1}</color>"), color,
                          Utils::ToHumanReadableSize(free));
}

QString PhonePart(const QString& color) {
    const double free = static_cast<double>(Engine::Phone::Current().FreeSpaceMiB()) * 1024 * 1024;
    return Engine::Format(LocaleManager::tr("本地剩余空间<color=#{0}>{1}</color>"), color,
                          Utils::ToHumanReadableSize(free));
}

} // namespace

QString StorageLine(const QString& highlightColor) {
    return DevicePart(highlightColor) + ' ' + PhonePart(highlightColor);
}

} // namespace Quorvel::UI
