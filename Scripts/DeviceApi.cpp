/*
 * Builds the scanner's HTTP and WebSocket addresses. Url, VersionUrl and HealthCodesUrl read
 * Settings on each call and so follow a change of device, while BridgeUrl takes host and port from
 * its caller.
 */
#include "Scripts/DeviceApi.h"

#include "Scripts/Common/Utils.h"
#include "Scripts/Settings.h"

namespace Quorvel::DeviceApi {

QString Url(const char* path, const Query& query) {
    const QString url = Settings::apiServerUrl() + path;
    return query.empty() ? url : Utils::WithQuery(url, query);
}

QString VersionUrl() {
    return Engine::Format("http://{0}:{1}/api/get_version", Settings::serverIP, Settings::apiServerPort);
}

QString HealthCodesUrl() {
    return Engine::Format("http://{0}:{1}/hms.yaml", Settings::serverIP, Settings::apiServerPort);
}

QString BridgeUrl(const QString& ip, int port) {
    return Engine::Format("ws://{0}:{1}", ip, port);
}

} // namespace Quorvel::DeviceApi
