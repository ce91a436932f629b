#include "Scripts/UI/Scan/AutomaticStop.h"

#include "Scripts/Common/Log.h"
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

ScanCommands::StopCallback AutomaticStop::Heeding(ScanCommands::StopCallback replied) {
    return [this, id = _drop.id, replied = std::move(replied)](const ScanCommands::StopReply& reply) {
        if (reply.kind == ScanCommands::StopReply::Kind::Took && id == _drop.id)
            _drop.isTaken = true;
        if (replied)
            replied(reply);
    };
}

void AutomaticStop::OnStatus(const Common::SystemInfo& status) {
    const QString& name = status.record.projectName;
    const bool isAnotherScan = !_drop.projectName.isEmpty() && !name.isEmpty() && name != _drop.projectName;
    if (!IsRecordState(status) || isAnotherScan) {
        _drop.isOver = true;
        // The operator was asked to stop this scan, and it has ended.
        if (ConfirmationDialog& dialog = *_panel.RemindStopByHandDialog; dialog.IsOn())
            dialog.TurnOff();
    } else if (_drop.projectName.isEmpty()) {
        _drop.projectName = name;
    }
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
        _drop = {.id = ++_drops};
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
    for (;;) {
        const double since = Engine::FrameTime::Now();
        co_await Engine::Until(
            [since] { return SystemMonitor::systemInfo || Engine::FrameTime::Now() - since >= StatusWaitSeconds; });
        const std::optional<bool> isRecording = IsRecording();
        if (!isRecording) {
            _drop.leftToScreen = resource;
            co_return;
        }
        if (!*isRecording || _drop.isTaken)
            co_return;
        if (_drop.isAwaited) {
            co_await Engine::Until([this] { return !_drop.isAwaited || _drop.isOver; });
        } else if (_drop.refusals == MaxRefusals) {
            TellOperator();
            co_return;
        } else if (const double sinceStop = _panel.SecondsSinceStop(); sinceStop < SettleSeconds) {
            // The status cannot show an earlier stop yet. Once it can, it decides.
            co_await Engine::Seconds(SettleSeconds - sinceStop);
        } else if (const double wait = _drop.resendAt - Engine::FrameTime::Now(); wait > 0) {
            co_await Engine::Seconds(wait);
        } else {
            SendStop();
        }
    }
}

void AutomaticStop::SendStop() {
    _drop.isAwaited = true;
    _panel.StopRecord([this, id = _drop.id](const ScanCommands::StopReply& reply) {
        if (id == _drop.id)
            OnStopReplied(reply);
    });
    _panel.ExpectSave();
}

void AutomaticStop::OnStopReplied(const ScanCommands::StopReply& reply) {
    using enum ScanCommands::StopReply::Kind;
    _drop.isAwaited = false;
    if (reply.kind == Took)
        return;
    const bool isAway = reply.kind == Away;
    LOG::LogWarn(Engine::Format("Automatic stop failed ({0}): {1}", isAway ? "away" : "refused", reply.reason));
    // Only the scanner's own no counts. One that did not reach it leaves the scan to the status: the stop goes again
    // for as long as that shows the scan recording.
    if (isAway) {
        const auto inRow = std::min<std::size_t>(++_drop.away, ResendSeconds.size());
        _drop.resendAt = Engine::FrameTime::Now() + ResendSeconds.at(inRow - 1);
    } else {
        _drop.away = 0;
        ++_drop.refusals;
    }
}

void AutomaticStop::TellOperator() {
    ConfirmationDialog& dialog = *_panel.RemindStopByHandDialog;
    dialog.Reset();
    dialog.SetTitle(LocaleManager::tr("自动停止失败"));
    dialog.SetMessage(LocaleManager::tr("扫描仪未能自动保存并结束工程，请手动停止扫描。"));
    dialog.SetBtnYesText(LocaleManager::tr("停止扫描"));
    dialog.SetBtnNoText(LocaleManager::tr("关闭"));
    dialog.OnYes.AddListener(this, [this] { _panel.StopRecord(); });
    dialog.OnNo.AddListener(this, [&dialog] { dialog.TurnOff(); });
    dialog.TurnOn();
}

} // namespace Quorvel::UI
