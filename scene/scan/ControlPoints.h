#pragma once

#include "Scripts/UI/CtrlPointManager/CtrlPointManager.h"
#include "engine/scene/Scene.h"

namespace Quorvel::Screens {

/// The scan screen's list of control points, with its dialogs.
class ControlPoints : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    /// `opener` opens the list.
    void Wire(Engine::Scene& scene, UI::Toast& toast, Engine::ButtonWidget& opener);

    SCENE_REFERENCE(CtrlPointManager, manager)
    SCENE_VALUE(Engine::WindowWidget, window)
    SCENE_VALUE(Engine::ButtonWidget, btnAdd)
    SCENE_VALUE(Engine::ButtonWidget, btnConfirmInsert)
};

} // namespace Quorvel::Screens
