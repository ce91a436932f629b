#pragma once

#include "engine/core/Lifetime.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

namespace Quorvel {

class AppScene;

/// The window that shows a scene. It must go before the scene does.
class AppWindow : public Engine::Lifetime {
public:
    /// Throws Engine::Error when the QML does not load.
    explicit AppWindow(AppScene& scene);

    QQuickWindow& Window() const;

private:
    void FollowLanguage();

    QQmlApplicationEngine _qml;
};

} // namespace Quorvel
