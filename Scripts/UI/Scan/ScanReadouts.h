#pragma once

#include "Scripts/Common/DiskInUse.h"
#include "Scripts/UI/Scan/ScanState.h"
#include "engine/widgets/BlinkWidget.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/TextWidget.h"

#include <array>
#include <functional>

namespace Quorvel::UI {

/// The scan screen's read-outs and gauges: duration, free space, RTK, signal and battery.
class ScanReadouts : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    static constexpr auto textHighlightColorRed = "ff0000";
    static constexpr auto textHighlightColorGreen = "00ff00";
    static constexpr auto textHighlightColorBlue = "1890ff";

    explicit ScanReadouts(const ScanThresholds& thresholds) : _thresholds(thresholds) {}

    SCENE_VALUE(Engine::TextWidget, TextRecordDuration)
    SCENE_VALUE(Engine::TextWidget, TextStorage)
    SCENE_VALUE(Engine::BlinkWidget, storageBlink)
    SCENE_VALUE(Engine::TextWidget, TextRtkQuality)
    SCENE_VALUE(Engine::TextWidget, TextRtkDetail)
    /// The same lines as the detail, for the RTK settings.
    SCENE_VALUE(Engine::TextWidget, TextRtkStatus)
    SCENE_VALUE(Engine::TextWidget, TextRtcmSource)
    SCENE_VALUE(Engine::ImageWidget, ImageSignal)
    SCENE_VALUE(Engine::SliderWidget, SliderBatteryStatus, 100)
    SCENE_VALUE(Engine::ImageWidget, ImageBatteryStatus)
    SCENE_VALUE(Engine::ImageWidget, ImageUnknownBtnBatteryStatus)
    SCENE_VALUE(Engine::BlinkWidget, batteryBlink)

    QString SpriteSignalError;
    /// From no bars to four.
    std::array<QString, 5> SpriteSignal;

    /// `isCellularEnabled` is asked only when the corrections come through the phone.
    void Show(const Common::SystemInfo& status, const std::function<bool()>& isCellularEnabled);
    void ShowDisconnected();

private:
    void ShowStorage(const Common::DiskInUse& disk);
    void ShowRtk(const Common::SystemInfo::RtkData& rtk);
    void ShowRtkDetail(const QString& station, const Common::SystemInfo::RtkData& rtk);
    void ShowSignal(int strength);
    void ShowBattery(int percent);

    const ScanThresholds& _thresholds;
};

} // namespace Quorvel::UI
