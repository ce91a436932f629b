/*
 * Starts the program on a desktop phone, whose key store is connected before the application takes
 * ownership.
 */
#include "engine/phone/DesktopPhone.h"
#include "engine/phone/Keychain.h"
#include "scene/Application.h"

int main(int argc, char** argv) {
    const Quorvel::Application application(argc, argv);
    auto phone = std::make_unique<Engine::DesktopPhone>();
    Engine::ConnectToKeychain(phone->GetKeyStore());
    return application.Run(std::move(phone));
}
