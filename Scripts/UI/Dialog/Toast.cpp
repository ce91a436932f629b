#include "Scripts/UI/Dialog/Toast.h"

#include "Scripts/Common/Log.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {

void Toast::ShowMessage(const QString& toast_msg, float keepTime) {
    LOG_VARIABLE(toast_msg);
    TextMessage.SetText(toast_msg);
    timer.Stop();
    timer = StartTask(TimerHide(keepTime));
}

Engine::Task<> Toast::TimerHide(float keepTime) {
    window.TurnOn();
    co_await Engine::Seconds(keepTime);
    window.TurnOff();
}

} // namespace Quorvel::UI
