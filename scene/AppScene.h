#pragma once

#include "engine/scene/Scene.h"
#include "scene/DeviceLink.h"
#include "scene/Windows.h"
#include "scene/album/Album.h"
#include "scene/debug/DebugWindow.h"
#include "scene/debug/TestPanels.h"
#include "scene/dialogs/SharedDialogs.h"
#include "scene/health/Health.h"
#include "scene/home/Home.h"
#include "scene/rtk/Rtk.h"
#include "scene/scan/Scan.h"
#include "scene/scan/settings/ScanSettings.h"
#include "scene/view3d/View3D.h"
#include "scene/watchdog/Watchdog.h"

namespace Quorvel {

class LocaleManager;
class Settings;

/// Fills the engine's scene with the app's components and wires them; it quits the scene when it goes. It needs no
/// window: QML is handed this object and only shows what it finds here.
class AppScene : public QObject {
    Q_OBJECT
    SCENE_TYPE

    Engine::Scene& _scene;

public:
    explicit AppScene(Engine::Scene& scene);
    ~AppScene() override;

    // First, so that they are created before every other component and destroyed after it.
    LocaleManager& localeManager;
    Settings& settings;

    SCENE_VALUE(Quorvel::Screens::Windows, windows)
    SCENE_VALUE(Quorvel::Screens::SharedDialogs, dialogs, _scene)
    SCENE_VALUE(Quorvel::Screens::DeviceLink, link, _scene, settings, *dialogs.toast)
    SCENE_VALUE(Quorvel::Screens::View3D, view3d, _scene, windows, link)
    SCENE_VALUE(Quorvel::Screens::Scan, scan, _scene, windows, dialogs, link, view3d)
    SCENE_VALUE(Quorvel::Screens::Watchdog, watchdog, _scene, link)
    SCENE_VALUE(Quorvel::Screens::Rtk, rtk, _scene, *link.droxPlugin)
    SCENE_VALUE(Quorvel::Screens::ScanSettings, scanSettings, _scene, scan, view3d, rtk)
    SCENE_VALUE(Quorvel::Screens::TestPanels, testPanels, _scene, *link.droxPlugin, windows.debug)
    SCENE_VALUE(Quorvel::Screens::Health, health, _scene, windows)
    SCENE_VALUE(Quorvel::Screens::Home, home, _scene, windows, dialogs, *link.rosManager, localeManager)
    SCENE_VALUE(Quorvel::Screens::DebugWindow, debug, windows)
    SCENE_VALUE(Quorvel::Screens::Album, album, _scene, windows, dialogs, view3d, scan)
};

} // namespace Quorvel
