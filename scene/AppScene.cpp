/*
 * Finishes the wiring that spans several screens, once the member initialisers have built them,
 * and only then shows the home window.
 */
#include "scene/AppScene.h"

#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"

namespace Quorvel {

AppScene::AppScene(Engine::Scene& scene)
    : _scene(scene), localeManager(scene.Create<LocaleManager>("LocaleManager")),
      settings(scene.Create<Settings>("Settings", localeManager)) {
    scene.Create<WorkingProjectMonitor>("WorkingProjectMonitor");
    home.panel->updates.prompts.YieldTo({&watchdog.warning->window, &dialogs.yesOnlyConfirmation->window});
    windows.home.TurnOn();
}

AppScene::~AppScene() {
    // The screens are still alive here, since members are destroyed after this body.
    _scene.Quit();
}

} // namespace Quorvel
