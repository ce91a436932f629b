/*
 * Gives each offered dialog a task that looks once a frame whether the home screen is quiet, and
 * then opens it. The task keeps references to the dialog and to `needed`, so both must outlive the
 * wait, and a later change of `needed` ends it.
 */
#include "Scripts/UI/Home/PromptQueue.h"

#include "Scripts/Common/Types.h"
#include "Scripts/SystemMonitor.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {

void PromptQueue::YieldTo(std::initializer_list<const Engine::WindowWidget*> windows) {
    _rivals.insert(_rivals.end(), windows);
}

void PromptQueue::Offer(Engine::WindowWidget& dialog, const bool& needed) {
    // A dialog that is already waiting keeps its one task.
    if (!_waiting[&dialog].IsRunning())
        _waiting[&dialog] = StartTask(DelayOpen(dialog, needed));
}

Engine::Task<> PromptQueue::DelayOpen(Engine::WindowWidget& dialog, const bool& needed) {
    while (needed && !dialog.IsOn()) {
        if (IsQuiet()) {
            dialog.TurnOn();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

bool PromptQueue::IsQuiet() const {
    const auto& status = SystemMonitor::systemInfo;
    // Without a status, no scan is assumed.
    const bool scanning = status && status->record.statusCode > qToUnderlying(Types::StateRecordType::StateReady);
    return _home.IsOn() && !scanning && std::ranges::none_of(_rivals, &Engine::WindowWidget::IsOn);
}

} // namespace Quorvel::UI
