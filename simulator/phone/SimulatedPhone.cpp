/*
 * Records requests to open or share something, and refuses those that the chosen platform does not
 * offer, leaving no record of them.
 */
#include "simulator/phone/SimulatedPhone.h"

#include "engine/core/LogStream.h"

namespace Simulator {

bool SimulatedPhone::OpenSystemSettings(const QString& action) {
    if (platform != Engine::PlatformKind::Android)
        return false;
    Engine::LogStream::Info("[Phone] opens " + action);
    openedSettings.append(action);
    return true;
}

bool SimulatedPhone::Share(const Engine::ShareRequest& request) {
    if (platform == Engine::PlatformKind::Linux)
        return false;
    Engine::LogStream::Info("[Phone] shares " + request.filePath);
    shared.push_back(request);
    return true;
}

bool SimulatedPhone::Launch(const QUrl& url) {
    // The log gets the display form, which leaves out a password in the URL; `openedUrls` gets the
    // fuller text.
    Engine::LogStream::Info("[Phone] opens " + url.toDisplayString());
    openedUrls.append(url.toString());
    return true;
}

} // namespace Simulator
