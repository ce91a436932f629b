/*
 * Shows a project in a row and passes its toggle on to the panel.
 */
#include "Scripts/UI/ProjectSelectPanel/ProjSelectItem.h"

#include "Scripts/UI/ProjectSelectPanel/ProjSelectPanel.h"
#include "engine/core/RichText.h"

namespace Quorvel::UI {

void ProjSelectItem::InitItem(ProjSelectPanel& panel) {
    // Call this once per row. The name is read at the moment of the change, so a row that has been
    // refilled reports its present project. Switching off reports an empty name.
    tgl.OnValueChanged.AddListener(&panel,
                                   [this, &panel](bool on) { panel.SetCurrentSelect(on ? projName : QString()); });
}

void ProjSelectItem::SetView(const QString& name, std::uint64_t createTime) {
    projName = name;
    // Set without notifying, so that refilling a row does not alter the panel's selection.
    SetSelected(false);
    const QString created = Common::DeviceProject{.createTime = createTime}.CreateTimeText();
    text_projName.SetRichText(Engine::RichText::Literal(name) + "\n<color=grey><size=26>" + created +
                              "</size></color>");
}

} // namespace Quorvel::UI
