// Starts the app's settings on the data folder that it is given, and saves them until it is killed. It prints the
// number of each save that has returned.
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "engine/Runtime.h"
#include "engine/core/LogStream.h"
#include "engine/network/NetworkTransport.h"
#include "engine/network/SocketTransport.h"
#include "engine/phone/DesktopPhone.h"

#include <QCoreApplication>

#include <iostream>

using namespace Quorvel;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: quorvel-saver FOLDER\n";
        return 2;
    }
    Engine::LogStream::SetEchoEnabled(false);
    Engine::Runtime runtime(std::make_unique<Engine::DesktopPhone>(QCoreApplication::arguments().last()),
                            std::make_unique<Engine::SteadyClock>(), std::make_unique<Engine::NetworkTransport>(),
                            std::make_unique<Engine::SocketTransport>());
    Engine::Scene& scene = runtime.GetScene();
    scene.Create<Settings>("Settings", scene.Create<LocaleManager>("LocaleManager"));
    scene.Start();

    for (int number = Settings::userConfig->GetParam("save-number", 0) + 1; std::cout; ++number) {
        Settings::Store("save-number", number);
        std::cout << number << '\n' << std::flush;
    }
}
