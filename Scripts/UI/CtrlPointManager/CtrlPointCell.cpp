#include "Scripts/UI/CtrlPointManager/CtrlPointCell.h"

#include "engine/core/Format.h"

namespace Quorvel::UI {

void CtrlPointCell::ConfigureCell(const CtrlPointInfo& info) {
    TextIndex.SetText(Engine::Format("PT{0}", info.id));
    BtnDelete.OnClick.RemoveAllListeners();
    BtnDelete.OnClick.AddListener(info.deleteAction);
}

} // namespace Quorvel::UI
