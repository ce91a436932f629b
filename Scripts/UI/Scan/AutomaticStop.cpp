#include "Scripts/UI/Scan/AutomaticStop.h"

#include "Scripts/LocaleManager.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/core/Format.h"
#include "engine/core/FrameTime.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

/// By the freshest status, not the screen's last pass: the count goes on while the operator looks at another screen.
/// None while no status is held, which is not known.
std::optional<bool> IsRecording() {
    const auto& status = SystemMonitor::systemInfo;
    if (!status)
        return std::nullopt;
    return Types::StateRecordType(status->record.statusCode) == Types::StateRecordType::StateRecord;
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
    ++_counting;
    int secondsLeft = count - 1;
    // Only a status that says otherwise ends the count early.
    for (; secondsLeft > 0 && IsRecording() != false; --secondsLeft) {
        dialog.TextMessage.SetRichText(Engine::Format(resource->messageFormat(_panel), secondsLeft));
        co_await Engine::Seconds(1);
    }
    if (--_counting == 0)
        dialog.TurnOff();
    if (secondsLeft == 0)
        co_await StopIfRecording(resource);
}

Engine::Task<> AutomaticStop::StopIfRecording(Resource* resource) {
    const double end = Engine::FrameTime::Now();
    for (;;) {
        co_await Engine::Until(
            [end] { return SystemMonitor::systemInfo || Engine::FrameTime::Now() - end >= StatusWaitSeconds; });
        const std::optional<bool> isRecording = IsRecording();
        if (!isRecording) {
            resource->isEnoughPre = true;
            co_return;
        }
        if (!*isRecording)
            co_return;
        // The status cannot show an earlier stop yet. Once it can, it decides.
        if (const double since = _panel.SecondsSinceStop(); since < SettleSeconds) {
            co_await Engine::Seconds(SettleSeconds - since);
            continue;
        }
        _panel.StopRecord();
        _panel.ExpectSave();
        co_return;
    }
}

} // namespace Quorvel::UI
