#include "Scripts/UI/DeviceConnectPanel/ConnectMethodBtn.h"

#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

Engine::Task<> TimerCoolDown(float interval) {
    co_await Engine::Seconds(interval);
}

} // namespace

ConnectMethodBtn::ConnectMethodBtn(Types::ConnectionMethodType type) : methodType(type) {
    button.OnClick.AddListener(this, [this] { OnPointerClick(); });
}

void ConnectMethodBtn::SetInteractionCoolDown(float interval) {
    _coolDown = StartTask(TimerCoolDown(interval));
}

void ConnectMethodBtn::OnPointerClick() {
    if (_coolDown.IsRunning())
        return;
    SetSelected(true);
    if (onClick)
        onClick(methodType);
}

} // namespace Quorvel::UI
