#pragma once

#include "engine/widgets/WindowWidget.h"

namespace Quorvel::Screens {

/// The windows between which the screens send each other. They exist before any screen is wired.
class Windows : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, home)
    SCENE_VALUE(Engine::WindowWidget, album)
    /// The 3D view, under the controls of a scan or of a replay.
    SCENE_VALUE(Engine::WindowWidget, recordReplay)
    SCENE_VALUE(Engine::WindowWidget, record)
    SCENE_VALUE(Engine::WindowWidget, replay)
    SCENE_VALUE(Engine::WindowWidget, debug)
};

} // namespace Quorvel::Screens
