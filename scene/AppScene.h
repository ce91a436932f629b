#pragma once

#include "engine/scene/Scene.h"
#include "scene/Windows.h"

namespace Quorvel {

/// Fills the engine's scene with the app's components and wires them; it quits the scene when it goes. It needs no
/// window: QML is handed this object and only shows what it finds here.
class AppScene : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit AppScene(Engine::Scene& scene);
    ~AppScene() override;

    SCENE_VALUE(Quorvel::Screens::Windows, windows)

private:
    Engine::Scene& _scene;
};

} // namespace Quorvel
