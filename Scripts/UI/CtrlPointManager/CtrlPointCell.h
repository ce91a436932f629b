#pragma once

#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

struct CtrlPointInfo {
    int id = 0;
    /// Asks whether to delete this point.
    std::function<void()> deleteAction;
};

/// A row of the list of control points.
class CtrlPointCell : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::TextWidget, TextIndex)
    SCENE_VALUE(Engine::ButtonWidget, BtnDelete)

    void ConfigureCell(const CtrlPointInfo& info);
};

} // namespace Quorvel::UI
