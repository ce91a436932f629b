#include "Scripts/UI/HMS/HmsCell.h"

#include "Scripts/UI/HMS/HmsManager.h"

namespace Quorvel::UI {

void HmsCell::InitCell() {
    btnCell.OnClick.AddListener(this, [this] { OnCellClick(); });
}

void HmsCell::SetInteractionByData(bool hasData) {
    btnCell.SetInteractable(hasData);
    imageState.SetActive(hasData);
}

void HmsCell::OnCellClick() {
    HmsManager::Instance()->ToDetailPanel(CheckType());
}

} // namespace Quorvel::UI
