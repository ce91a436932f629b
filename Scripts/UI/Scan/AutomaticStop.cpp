#include "Scripts/UI/Scan/AutomaticStop.h"

#include "Scripts/Common/Envelope.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/core/Format.h"
#include "engine/core/FrameTime.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

bool IsRecordState(const Common::SystemInfo& status) {
    return Types::StateRecordType(status.record.statusCode) == Types::StateRecordType::StateRecord;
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

void AutomaticStop::FollowStatus() {
    SystemMonitor::SystemInfoUpdateAction.AddListener(this, [this](const std::optional<Common::SystemInfo>& status) {
        if (status)
            OnStatus(*status);
    });
}

void AutomaticStop::OnStatus(const Common::SystemInfo& status) {
    const QString& name = status.record.projectName;
    const bool isAnotherScan = !_drop.projectName.isEmpty() && !name.isEmpty() && name != _drop.projectName;
    if (!IsRecordState(status) || isAnotherScan)
        _drop.isOver = true;
    else if (_drop.projectName.isEmpty())
        _drop.projectName = name;
}

std::optional<bool> AutomaticStop::IsRecording() const {
    const auto& status = SystemMonitor::systemInfo;
    if (!status)
        return std::nullopt;
    return !_drop.isOver && IsRecordState(*status);
}

void AutomaticStop::CheckResources() {
    // Stops that waited in vain for a status leave their drop to this pass: a new drop, unless a status since has shown
    // its scan end. A scan begun meanwhile is not the one that ran low.
    if (Resource* resource = std::exchange(_drop.leftToScreen, nullptr))
        resource->isEnoughPre = !_drop.isOver;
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
    // One that begins while another counts, or while the stops of another go out, belongs to the same drop.
    if (_counting == 0 && !_drop.isStopping) {
        _drop = {};
        if (const auto& status = SystemMonitor::systemInfo)
            OnStatus(*status);
    }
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
    // The stops under way serve this countdown too.
    if (secondsLeft > 0 || _drop.isStopping)
        co_return;
    _drop.isStopping = true;
    co_await StopWhileRecording(resource);
    _drop.isStopping = false;
}

Engine::Task<> AutomaticStop::StopWhileRecording(Resource* resource) {
    using enum StopReply;
    for (;;) {
        const double since = Engine::FrameTime::Now();
        co_await Engine::Until(
            [since] { return SystemMonitor::systemInfo || Engine::FrameTime::Now() - since >= StatusWaitSeconds; });
        const std::optional<bool> isRecording = IsRecording();
        if (!isRecording) {
            _drop.leftToScreen = resource;
            co_return;
        }
        const StopReply reply = _drop.lastReply ? *_drop.lastReply : NotTaken;
        if (!*isRecording || _drop.stops == MaxStops || reply == Took)
            co_return;
        // The status cannot show an earlier stop yet. Once it can, it decides.
        if (const double sinceStop = _panel.SecondsSinceStop(); sinceStop < SettleSeconds)
            co_await Engine::Seconds(SettleSeconds - sinceStop);
        else if (reply == Awaited)
            co_await Engine::Until([this] { return *_drop.lastReply != Awaited || _drop.isOver; });
        else
            SendStop();
    }
}

void AutomaticStop::SendStop() {
    const auto reply = std::make_shared<StopReply>(StopReply::Awaited);
    _drop.lastReply = reply;
    ++_drop.stops;
    // A reply that is not the scanner's own yes is no sign that it stops: the status decides then.
    _panel.StopRecord([reply](bool success, const Engine::Json& json) {
        const auto envelope = Common::Envelope::From(json);
        *reply = success && envelope && envelope->Succeeded() ? StopReply::Took : StopReply::NotTaken;
    });
    _panel.ExpectSave();
}

} // namespace Quorvel::UI
