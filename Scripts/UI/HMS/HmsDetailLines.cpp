/*
 * Defines the ordered rows of label and value for the modules that have readings. A row holds a
 * label key and a plain function of the status, so the tables carry no state and the same row can
 * be written again from a newer status. Text translates the label only when it is called, which is
 * why the tables hold keys marked with QT_TR_NOOP instead of finished labels. Values that need a
 * choice have named functions; the others are short lambdas.
 */
#include "Scripts/UI/HMS/HmsDetailLines.h"

#include "Scripts/Common/DiskInUse.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/StatusTables.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/LocaleManager.h"

#include <QLocale>

namespace Quorvel::UI {
namespace {

using Common::ToText;
using Status = const Common::SystemInfo&;

/// Reads the same in every language.
constexpr char SerialNumberKey[] = "SN";

/// As "1,234.5".
QString OneDecimal(double value) {
    // The locale is fixed so that the separators do not change with the system's language.
    return QLocale(QLocale::English).toString(value, 'f', 1);
}

QString Solution(Status status) {
    const Types::StatusTexts& texts = Types::RtkStatus::StatusDict;
    const int quality = status.rtk.rtkData.qualityCode;
    // A quality code that the table lacks is logged at each call and shown with the text kept
    // under -1.
    if (!texts.contains(quality))
        LOG::LogErr(Engine::Format("RTK.qualityCode Error, value is: {0}", quality));
    return LocaleManager::tr(texts.value(quality, texts[-1]));
}

QString Location(Status status) {
    return status.disk.useInternal ? LocaleManager::tr("内置") : LocaleManager::tr("外置");
}

QString Permission(Status status) {
    const auto& card = status.disk.externalDisk;
    // The card's two flags count only when the card is the storage in use; internal storage reads
    // as fully accessible whatever they say.
    if (status.disk.useInternal || (card.hasWritePermission && card.hasReadPermission))
        return LocaleManager::tr("读写");
    return card.hasWritePermission ? LocaleManager::tr("写") : LocaleManager::tr("无");
}

QString FreeSpace(Status status) {
    const auto& disk = status.disk;
    if (!disk.externalDisk.exist)
        return LocaleManager::tr("未插入TF卡");

    const auto [total, free] = Common::DiskInUse(disk);
    if (free <= 0)
        return LocaleManager::tr("设备未插入TF卡");
    return Engine::Format("{0} / {1} ({2}%)", Utils::ToHumanReadableSize(free), Utils::ToHumanReadableSize(total),
                          OneDecimal(free / total * 100));
}

} // namespace

QString HmsDetailLine::Text(Status status) const {
    // Wrapping the key in a QString makes this a comparison of content; two char pointers would be
    // compared as addresses.
    return (QString(key) == SerialNumberKey ? key : LocaleManager::tr(key)) + ": " + value(status);
}

// A table may have at most as many rows as the panel has text widgets, 15, because CheckDetails
// takes one for each row through at(), which throws past the end. This one has 11. The work time
// is divided as a float to keep the fraction: 5400 reads "1.5h".
const HmsDetailLines deviceItemList{
    {SerialNumberKey, [](Status s) { return s.SN; }},
    {QT_TR_NOOP("生产日期"), [](Status s) { return s.manufactureDate; }},
    {QT_TR_NOOP("硬件版本"), [](Status s) { return ToText(s.hardwareVersion); }},
    {QT_TR_NOOP("系统版本"), [](Status s) { return ToText(s.systemVersion); }},
    {QT_TR_NOOP("内核版本"), [](Status s) { return ToText(s.kernelVersion); }},
    {QT_TR_NOOP("固件版本"), [](Status s) { return ToText(s.firmwareVersion); }},
    {QT_TR_NOOP("CPU温度"), [](Status s) { return ToText(s.cpu.temperature) + "℃"; }},
    {QT_TR_NOOP("CPU使用率"), [](Status s) { return OneDecimal(s.cpu.usage) + "%"; }},
    {QT_TR_NOOP("开机次数"), [](Status s) { return ToText(s.powerupCnt); }},
    {QT_TR_NOOP("总作业时长"), [](Status s) { return OneDecimal(float(s.accWorkTime) / 3600) + "h"; }},
    {QT_TR_NOOP("总作业距离"), [](Status s) { return ToText(s.accWorkDist) + "m"; }},
};

// The power-up count and the temperature are already texts in this part of the status, so they do
// not go through ToText.
const HmsDetailLines lidarItemList{
    {QT_TR_NOOP("雷达型号"), [](Status s) { return s.lidar.lidarData.model; }},
    {QT_TR_NOOP("固件版本"), [](Status s) { return ToText(s.lidar.lidarData.firmwareVersion); }},
    {QT_TR_NOOP("硬件版本"), [](Status s) { return ToText(s.lidar.lidarData.hardwareVersion); }},
    {QT_TR_NOOP("上电次数"), [](Status s) { return s.lidar.lidarData.powerupCount; }},
    {QT_TR_NOOP("温度"), [](Status s) { return s.lidar.lidarData.temperature + "℃"; }},
};

const HmsDetailLines rtkItemList{
    {QT_TR_NOOP("硬件版本"), [](Status s) { return ToText(s.rtk.rtkData.hardwareVersion); }},
    {QT_TR_NOOP("固件版本"), [](Status s) { return ToText(s.rtk.rtkData.firmwareVersion); }},
    {QT_TR_NOOP("解状态"), Solution},
};

// Voltage and current are divided by 1000.0, and the current loses its sign: 12600 reads "12.6V"
// and -1500 reads "1.5A".
const HmsDetailLines batteryItemList{
    {QT_TR_NOOP("电量"), [](Status s) { return ToText(s.battery.batteryData.availPercent) + "%"; }},
    {QT_TR_NOOP("电压"), [](Status s) { return OneDecimal(s.battery.batteryData.voltage / 1000.0) + "V"; }},
    {QT_TR_NOOP("电流"), [](Status s) { return OneDecimal(std::abs(s.battery.batteryData.current / 1000.0)) + "A"; }},
    {QT_TR_NOOP("循环次数"), [](Status s) { return ToText(s.battery.batteryData.cycleCount); }},
    {QT_TR_NOOP("温度"), [](Status s) { return ToText(s.battery.batteryData.temperature) + "℃"; }},
};

const HmsDetailLines diskItemList{
    {QT_TR_NOOP("存储路径"), Location},
    {QT_TR_NOOP("权限"), Permission},
    {QT_TR_NOOP("Hms剩余空间"), FreeSpace},
};

} // namespace Quorvel::UI
