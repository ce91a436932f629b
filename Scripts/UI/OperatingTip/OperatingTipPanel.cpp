/*
 * Draws two tips that do not affect each other. The RTK tip is hidden by a task after its
 * duration, the hint tip by a call to HideOperationTip or by an empty text. ResetPanel clears
 * both.
 */
#include "Scripts/UI/OperatingTip/OperatingTipPanel.h"

#include "engine/tasks/Waits.h"

namespace Quorvel::UI {

using Types::SystemMsgType;

void OperatingTipPanel::ResetPanel() {
    // Ends a waiting DelayHidePanel, which has nothing left to hide.
    StopAllTasks();
    rtkPart.SetShown(false);
    HideOperationTip();
}

void OperatingTipPanel::ShowTipHard(const QString& tipContent, float duration) {
    tipText.SetText(tipContent);
    tipImage.SetColor(warn.color);
    rtkPart.SetShown(true);
    // The old timer must end first. With tips of 2 seconds at 0 and 1.5, it would hide the second
    // one at 2 instead of 3.5.
    _showRoutine.Stop();
    _showRoutine = StartTask(DelayHidePanel(duration));
}

void OperatingTipPanel::ShowOperationTip(SystemMsgType msgType, const QString& tipContent) {
    const Style& style = StyleOf(msgType);
    userHint_tipText.SetText(tipContent);
    userHint_tipImage.SetColor(style.color);
    userHint_tipImage.SetSprite(style.sprite);
    // A hint of a newer firmware has no text here, and an empty green tip would tell nothing.
    userHintPart.SetShown(!tipContent.isEmpty());
}

void OperatingTipPanel::HideOperationTip() {
    userHintPart.SetShown(false);
    userHint_tipText.SetText({});
}

const OperatingTipPanel::Style& OperatingTipPanel::StyleOf(SystemMsgType msgType) const {
    if (msgType == SystemMsgType::Error)
        return error;
    // Any kind other than Error and Warning takes the info style.
    return msgType == SystemMsgType::Warning ? warn : info;
}

Engine::Task<> OperatingTipPanel::DelayHidePanel(float duration) {
    co_await Engine::Seconds(duration);
    rtkPart.SetShown(false);
}

} // namespace Quorvel::UI
