#include "engine/phone/DesktopPhone.h"
#include "scene/Application.h"

int main(int argc, char** argv) {
    const Quorvel::Application application(argc, argv);
    return application.Run(std::make_unique<Engine::DesktopPhone>());
}
