#include "Scripts/UI/HMS/HmsCheckItem.h"

#include "Scripts/UI/HMS/HmsDetailPanel.h"
#include "Scripts/UI/HMS/HmsManager.h"

namespace Quorvel::UI {

void HmsCheckItem::InitItem() {
    tgl.OnValueChanged.AddListener(this, [this](bool select) { OnItemSelect(select); });
    // Until the first drawing, an unlit lamp does not mean that the module reports nothing.
    textState.SetActive(false);
}

void HmsCheckItem::SetView() {
    textState.SetActive(true);
    DrawLamp();
}

void HmsCheckItem::OnItemSelect(bool select) {
    if (select)
        HmsManager::Instance()->hmsDetailPanel->OnSwitchCheckType(CheckType(), false);
}

} // namespace Quorvel::UI
