/*
 * Loads the interface from the QML resources, hands it the scene as `app`, and keeps its language
 * in step with LocaleManager.
 */
#include "scene/AppWindow.h"

#include "Scripts/LocaleManager.h"
#include "engine/core/Error.h"
#include "engine/phone/Phone.h"
#include "scene/AppScene.h"

#include <QIcon>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(QuorvelPlugin)
Q_IMPORT_QML_PLUGIN(Quorvel_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvel_ScriptsPlugin)

namespace Quorvel {

AppWindow::AppWindow(AppScene& scene) {
    // Before the load, so that the first texts are already in the chosen language.
    FollowLanguage();
    _qml.addImportPath("qrc:/qt/qml");
    // Initial properties reach only the root objects created afterwards, so this too precedes the
    // load.
    _qml.setInitialProperties({{"app", QVariant::fromValue(&scene)}});
    _qml.load(QUrl("qrc:/qt/qml/Quorvel/Main.qml"));
    if (_qml.rootObjects().isEmpty())
        throw Engine::Error("The interface could not be loaded.");
    LocaleManager::LocaleChanged.AddListener(this, [this] { FollowLanguage(); });
    Window().setIcon(QIcon(Engine::Phone::Current().AssetsFolder() + "/Images/AppIcon.png"));
}

void AppWindow::FollowLanguage() {
    _qml.setUiLanguage(LocaleManager::LanguageCode());
    _qml.retranslate();
}

QQuickWindow& AppWindow::Window() const {
    // The constructor has made sure that there is a root; one that is no window makes the cast
    // throw std::bad_cast.
    return dynamic_cast<QQuickWindow&>(*_qml.rootObjects().constFirst());
}

} // namespace Quorvel
