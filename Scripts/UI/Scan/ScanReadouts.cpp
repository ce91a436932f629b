#include "Scripts/UI/Scan/ScanReadouts.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/StatusTables.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/LocaleManager.h"

namespace Quorvel::UI {
namespace {

using Types::RtkRtcmSourceType;
using Types::RtkStatus;

constexpr int UnknownCode = -1;

QString Highlight(const QString& text, const QString& color) {
    return "<color=#" + color + '>' + text + "</color>";
}

QString Readout(const QString& label, const QString& value,
                const QString& color = ScanReadouts::textHighlightColorBlue) {
    return label + ' ' + Highlight(value, color);
}

QString DurationText(int seconds) {
    if (seconds < UnknownCode)
        return "未知";
    constexpr int Day = 24 * 60 * 60;
    const QTime span = QTime(0, 0).addSecs(std::max(seconds, 0) % Day);
    return span.toString(span.hour() > 0 ? "hh:mm:ss" : "mm:ss");
}

QString SourceLetter(RtkRtcmSourceType source) {
    switch (source) {
    case RtkRtcmSourceType::Default: return "D";
    case RtkRtcmSourceType::Forbidden: return "F";
    case RtkRtcmSourceType::Internal: return "I";
    case RtkRtcmSourceType::External: return "E";
    }
    return "?";
}

} // namespace

void ScanReadouts::Show(const Common::SystemInfo& status, const std::function<bool()>& isCellularEnabled) {
    TextRecordDuration.SetRichText(Readout(LocaleManager::tr("作业时间"), DurationText(status.record.duration)));
    ShowStorage(Common::DiskInUse(status.disk));

    const auto& rtk = status.rtk.rtkData;
    ShowRtk(rtk);
    const auto source = static_cast<RtkRtcmSourceType>(rtk.rtcmSource);
    TextRtcmSource.SetText(SourceLetter(source));
    if (source == RtkRtcmSourceType::External) {
        // The phone does not tell its strength, only whether its data is on.
        constexpr int FullStrength = 30;
        ShowSignal(isCellularEnabled() ? FullStrength : UnknownCode);
    } else {
        ShowSignal(rtk.signalStrength);
    }

    ShowBattery(status.battery.batteryData.availPercent);
}

void ScanReadouts::ShowDisconnected() {
    const QString unknown = LocaleManager::tr("未知");
    TextRecordDuration.SetRichText(Readout(LocaleManager::tr("作业时间"), unknown));
    TextStorage.SetRichText(Readout(LocaleManager::tr("剩余空间"), unknown));
    TextRtkQuality.SetRichText(Readout(LocaleManager::tr("RTK"), unknown));
    ShowRtkDetail({}, {});
    ShowSignal(UnknownCode);
    ShowBattery(0);
}

void ScanReadouts::ShowStorage(const Common::DiskInUse& disk) {
    const QString label = LocaleManager::tr("剩余空间");
    if (disk.total == 0) {
        TextStorage.SetRichText(Readout(label, LocaleManager::tr("未知")));
        return;
    }
    const bool isLow = disk.free < ScanThresholds::Bytes(_thresholds.diskThres1);
    TextStorage.SetRichText(
        Readout(label, Utils::ToHumanReadableSize(disk.free), isLow ? textHighlightColorRed : textHighlightColorBlue));
    if (isLow && disk.free > 0)
        storageBlink.SetRemainingRepeats(1);
}

void ScanReadouts::ShowRtk(const Common::SystemInfo::RtkData& rtk) {
    const QString label = LocaleManager::tr("RTK");
    const QString quality = RtkStatus::StatusDict.value(rtk.qualityCode, RtkStatus::StatusDict[UnknownCode]);
    TextRtkQuality.SetRichText(
        Readout(rtk.rtcmReceived ? Highlight(label, textHighlightColorGreen) : label, LocaleManager::tr(quality)));

    int station = rtk.stationConnectionStatus;
    if (!RtkStatus::StationConnectionStatusDict.contains(station)) {
        LOG::LogErr(Engine::Format("RTK.stationConnectionStatus Error, value is: {0}", station));
        station = UnknownCode;
    }
    ShowRtkDetail(LocaleManager::tr(RtkStatus::StationConnectionStatusDict[station]), rtk);
}

void ScanReadouts::ShowRtkDetail(const QString& station, const Common::SystemInfo::RtkData& rtk) {
    const QStringList lines{
        LocaleManager::tr("基站连接状态：") + station, LocaleManager::tr("经度：") + rtk.lon,
        LocaleManager::tr("纬度：") + rtk.lat,         LocaleManager::tr("椭球高：") + rtk.geoSep,
        LocaleManager::tr("卫星数：") + rtk.numSats,
    };
    const QString detail = lines.join('\n');
    TextRtkDetail.SetText(detail);
    TextRtkStatus.SetText(detail);
}

void ScanReadouts::ShowSignal(int strength) {
    constexpr std::array StrongestOfSprite{5, 11, 19, 25, 31};
    const auto* limit = std::ranges::lower_bound(StrongestOfSprite, strength);
    const bool isValid = strength >= 1 && limit != StrongestOfSprite.end();
    ImageSignal.SetSprite(isValid ? SpriteSignal[limit - StrongestOfSprite.begin()] : SpriteSignalError);
}

void ScanReadouts::ShowBattery(int percent) {
    using Color = Types::ImageBatteryStatusColor;
    const int low = _thresholds.batteryThres1;
    SliderBatteryStatus.SetValue(static_cast<float>(percent));
    ImageBatteryStatus.SetColor(percent > 2 * low ? Color::Green : percent > low ? Color::Yellow : Color::Red);
    ImageUnknownBtnBatteryStatus.SetActive(percent < 1);
    if (percent >= 1 && percent < low)
        batteryBlink.SetRemainingRepeats(1);
}

} // namespace Quorvel::UI
