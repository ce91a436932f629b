#include "Scripts/Common/Deployment.h"

#include "Scripts/Common/JsonLoader.h"
#include "engine/phone/Phone.h"
#include "engine/scene/Scene.h"

#include <QDir>

namespace Quorvel::Common {

Deployment::Deployment() {
    const JsonLoader file(QDir(Engine::Phone::Current().AssetsFolder()).filePath("deployment.json"));
    file.GetParam("cloud-service-url", &cloudServiceUrl);
    file.GetParam("reachability-url", &reachabilityUrl);
    file.GetParam("ip-echo-url", &ipEchoUrl);
    file.GetParam("aes-salt", &aesSalt);
    file.GetParam("aes-password", &aesPassword);
}

Deployment& Deployment::Current() {
    Engine::Scene& scene = Engine::Scene::Current();
    auto* existing = scene.FindComponent<Deployment>();
    return existing ? *existing : scene.Create<Deployment>("Deployment");
}

} // namespace Quorvel::Common
