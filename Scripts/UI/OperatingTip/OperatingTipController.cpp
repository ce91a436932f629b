/*
 * Turns status codes into tips on an OperatingTipPanel. RTK codes give a timed tip, and hint codes
 * a standing one, which the next code replaces or hides. Both ways pass MayShow first, so without
 * a panel or with tips off nothing is shown. OnFrame clears what is still visible when the setting
 * goes off.
 */
#include "Scripts/UI/OperatingTip/OperatingTipController.h"

#include "Scripts/Common/StatusTables.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

// Used for the RTK tip and for the loop tip alike.
constexpr float TipSeconds = 2;

struct Tip {
    Types::SystemMsgType kind = Types::SystemMsgType::Info;
    QString text;
};

Tip TipOf(Types::UserHintStatusCode code) {
    using enum Types::SystemMsgType;
    using enum Types::UserHintStatusCode;
    switch (code) {
    case Loop_Detected: return {Info, LocaleManager::tr("检测到回环", "")};
    case Tilted: return {Warning, LocaleManager::tr("倾斜角度过大", "")};
    case Move_Too_Fast: return {Warning, LocaleManager::tr("移动速度过快", "")};
    case Rotate_Too_Fast: return {Warning, LocaleManager::tr("设备旋转过快", "")};
    case Drift: return {Error, LocaleManager::tr("建图发生漂移", "")};
    // A code without a case gives an empty text, which the panel treats as nothing to show.
    default: return {};
    }
}

} // namespace

void OperatingTipController::OnStart() {
    // A panel set beforehand is kept. The search may find none, so the other methods check the
    // pointer.
    if (!tipPanel)
        tipPanel = Object().GetComponentInChildren<OperatingTipPanel>();
    if (tipPanel)
        tipPanel->ResetPanel();
}

void OperatingTipController::OnFrame() {
    // The exchange stores the new setting and returns the old one, so the reset runs once, in the
    // frame where it goes from on to off. It stands first in the condition so that the stored
    // value follows even without a panel.
    if (std::exchange(_tipEnable, Settings::OperateTipEnable) && !_tipEnable && tipPanel)
        tipPanel->ResetPanel();
}

void OperatingTipController::RtkCodeChanged(int /*codePre*/, int codeCur) {
    // An unknown code yields an empty string, and then an earlier tip stays until its time is up.
    const QString quality = Types::RtkStatus::StatusDict.value(codeCur);
    if (MayShow() && !quality.isEmpty())
        tipPanel->ShowTipHard(LocaleManager::tr("RtkStatusChangeTip") + LocaleManager::tr(quality), TipSeconds);
}

void OperatingTipController::CheckOperationChanged(Types::UserHintStatusCode code) {
    if (!MayShow())
        return;
    // The loop tip's time must not run out on a warning that has taken its place.
    _loopTipHide.Stop();
    if (code == Types::UserHintStatusCode::Normal) {
        tipPanel->HideOperationTip();
        return;
    }
    const Tip tip = TipOf(code);
    tipPanel->ShowOperationTip(tip.kind, tip.text);
    // A detected loop is a single event with no end to wait for, so its tip hides itself. The
    // warnings stay until another code comes.
    if (code == Types::UserHintStatusCode::Loop_Detected)
        _loopTipHide = StartTask(DelayHideLoopTip());
}

void OperatingTipController::HideOperationTip() {
    if (MayShow())
        tipPanel->HideOperationTip();
}

bool OperatingTipController::MayShow() const {
    return Settings::OperateTipEnable && tipPanel;
}

Engine::Task<> OperatingTipController::DelayHideLoopTip() {
    co_await Engine::Seconds(TipSeconds);
    tipPanel->HideOperationTip();
}

} // namespace Quorvel::UI
