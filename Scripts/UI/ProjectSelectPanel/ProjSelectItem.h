#pragma once

#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::UI {

class ProjSelectPanel;

/// A row of the project picker.
class ProjSelectItem : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::TextWidget, text_projName)
    SCENE_VALUE(Engine::ToggleWidget, tgl)

    QString projName;

    /// From now on the row's toggle changes the panel's selection.
    void InitItem(ProjSelectPanel& panel);

    /// `createTime` is in seconds since 1970.
    void SetView(const QString& name, std::uint64_t createTime);
    void SetSelected(bool selected) { tgl.SetOnWithoutNotify(selected); }
};

} // namespace Quorvel::UI
