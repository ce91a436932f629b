/*
 * Draws a module's lamp from the state that the manager holds for it: hidden without data, else a
 * green "check" or a red "close" sprite with the matching text. The constructor hides the lamp, so
 * no icon shows before DrawLamp has found a state.
 */
#include "Scripts/UI/HMS/HmsLamp.h"

#include "Scripts/Common/StatusTables.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/UI/HMS/HmsManager.h"

namespace Quorvel::UI {

HmsLamp::HmsLamp(Types::HmsCheckType type) : checkType(type) {
    imageState.SetShown(false);
}

void HmsLamp::DrawLamp() {
    const auto& states = HmsManager::Instance()->HmsItemStateIndexDict;
    const auto entry = states.find(checkType);
    if (entry == states.end())
        return;
    imageState.SetShown(entry->second != HmsState::NoData);
    if (!imageState.IsShown())
        return;

    const bool normal = entry->second == HmsState::Normal;
    textState.SetText(LocaleManager::tr(normal ? normalState : abnormalState));
    imageState.SetColor(normal ? Types::ImageBatteryStatusColor::Green : Types::ImageBatteryStatusColor::Red);
    imageState.SetSprite(normal ? "check" : "close");
}

} // namespace Quorvel::UI
