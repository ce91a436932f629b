#include "scene/AppScene.h"

namespace Quorvel {

AppScene::AppScene(Engine::Scene& scene) : _scene(scene) {
    windows.home.TurnOn();
}

AppScene::~AppScene() {
    _scene.Quit();
}

} // namespace Quorvel
