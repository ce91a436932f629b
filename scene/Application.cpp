/*
 * Sets up the process and runs the app from start to exit. Run builds the runtime, the scene and
 * the window in that order, as each later one depends on those before it, and leaving Run destroys
 * them in reverse. A signal ends the event loop rather than the process, so that this teardown
 * takes place.
 */
#include "scene/Application.h"

#include "engine/Runtime.h"
#include "engine/network/NetworkTransport.h"
#include "engine/network/SocketTransport.h"
#include "scene/AppScene.h"
#include "scene/AppWindow.h"

#include <QFont>
#include <QQuickStyle>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace Quorvel {
namespace {

/// So that Ctrl+C and a kill run the quit steps too.
void QuitOnSignals() {
    // A signal handler may do little more than write to a descriptor; the notifier picks that up
    // in the event loop, where Qt calls are allowed. Static, so that the handler can reach it
    // without a capture.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
}

} // namespace

Application::Application(int& argc, char** argv) : QGuiApplication(argc, argv) {
    setApplicationName("Quorvel");
    setApplicationVersion(QUORVEL_VERSION);
    // Takes effect only if it is set before QML loads Qt Quick Controls.
    QQuickStyle::setStyle("Basic");
    // For Chinese project names in any language; the system would pick the Japanese forms.
    QFont::insertSubstitution("Noto Sans", "Noto Sans CJK SC");
}

int Application::Run(std::unique_ptr<Engine::Phone> phone) const {
    QuitOnSignals();
    Engine::Runtime runtime(std::move(phone), std::make_unique<Engine::SteadyClock>(),
                            std::make_unique<Engine::NetworkTransport>(), std::make_unique<Engine::SocketTransport>());
    AppScene scene(runtime.GetScene());
    runtime.GetScene().Start();
    const AppWindow window(scene);
    runtime.RunFrames();
    return exec();
}

} // namespace Quorvel
