#include "Scripts/UI/Scan/AutomaticStop.h"

#include "Scripts/LocaleManager.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/core/Format.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

/// By the freshest status, not the screen's last pass: the count goes on while the operator looks at another screen.
bool IsRecording() {
    const auto& status = SystemMonitor::systemInfo;
    return status && Types::StateRecordType(status->record.statusCode) == Types::StateRecordType::StateRecord;
}

} // namespace

QString AutomaticStop::StorageFormat(const RecordPanel& panel) {
    return Engine::Format(LocaleManager::tr("剩余空间不足{0}G\n<color=#{1}>{{0}}</color>秒后将自动保存并结束工程"),
                          panel.thresholds.diskThres2, ScanReadouts::textHighlightColorRed);
}

QString AutomaticStop::BatteryFormat(const RecordPanel& panel) {
    return Engine::Format(LocaleManager::tr("电池电量不足{0}%\n<color=#{1}>{{0}}</color>秒后将自动保存并结束工程"),
                          panel.thresholds.batteryThres2, ScanReadouts::textHighlightColorRed);
}

void AutomaticStop::CheckResources() {
    const ScanState& state = _panel.State();
    Check(_storage, state.diskAvailSize > ScanThresholds::Bytes(_panel.thresholds.diskThres2));
    Check(_battery, state.batteryAvailPercent > _panel.thresholds.batteryThres2);
}

void AutomaticStop::Check(Resource& resource, bool isEnoughCur) {
    constexpr int Count = 10;
    if (std::exchange(resource.isEnoughPre, isEnoughCur) && !isEnoughCur)
        StartTask(SetCountDownPanel(&resource, Count));
}

Engine::Task<> AutomaticStop::SetCountDownPanel(Resource* resource, int count) {
    CountDownDialog& dialog = *_panel.countDownDialog;
    dialog.TurnOn();
    // Countdowns that overlap end in one stop: the status may still say StateRecord when the second ends.
    if (_countdowns++ == 0)
        _stopSent = false;
    for (int secondsLeft = count - 1; IsRecording(); --secondsLeft) {
        if (secondsLeft == 0) {
            if (!std::exchange(_stopSent, true)) {
                _panel.StopRecord();
                _panel.ExpectSave();
            }
            break;
        }
        dialog.TextMessage.SetRichText(Engine::Format(resource->messageFormat(_panel), secondsLeft));
        co_await Engine::Seconds(1);
    }
    --_countdowns;
    dialog.TurnOff();

    // A lost link must not cost the scan its protection: the countdown starts afresh when the link is back.
    if (!SystemMonitor::systemInfo)
        resource->isEnoughPre = true;
}

} // namespace Quorvel::UI
