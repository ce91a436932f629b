#include "Scripts/Plugin/InternetAccess.h"

#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "engine/network/HttpClient.h"
#include "engine/phone/Phone.h"

namespace Quorvel::Plugin {
namespace {

bool OnAndroid() {
    return Engine::Phone::Current().Platform() == Engine::PlatformKind::Android;
}

QString PlatformName() {
    return ToString(Engine::Phone::Current().Platform());
}

} // namespace

void InternetAccess::SetUp(Engine::AndroidBridge& android) {
    droxRequest4G = android.Create("com.zavelin.droxplugin.DroxRequest");
    Configure();
}

void InternetAccess::Configure() const {
    if (!OnAndroid()) {
        LOG::LogErr("cannot call ConfigDroxRequestPlugin() on " + PlatformName());
        return;
    }
    if (!HasRequestObject())
        return;
    droxRequest4G->Call("clearProcessCallbacks");
    droxRequest4G->Call("clearLogCallbacks");
    droxRequest4G->Call("addKembraProcessCallback", "DroxPlugin", "Process4G");
    droxRequest4G->Call("addKembraLogCallback", "DroxPlugin", "Log");
    droxRequest4G->Call("setContext", _host.Activity());
    droxRequest4G->Call("setTransportType", "CELLULAR");
}

void InternetAccess::Test() const {
    const QString url = Common::Deployment::Current().reachabilityUrl;
    if (!OnAndroid()) {
        const auto report = [this](const Engine::HttpResponse& response) { Answered.Invoke(response.Succeeded()); };
        Engine::HttpClient::Current().Send({.url = url, .timeoutSeconds = 1}, Guard(report));
    } else if (HasRequestObject()) {
        droxRequest4G->Call("FastGet", url);
    }
}

void InternetAccess::Post(const QString& url, const QString& body) const {
    if (!OnAndroid())
        Utils::FastPost(url, body, {});
    else if (!_host.IsCellularEnabled(true))
        LOG::LogErr("cellular is unavailable on " + PlatformName());
    else if (HasRequestObject())
        droxRequest4G->Call("FastPost", url, body);
}

void InternetAccess::Process(const QString& response) const {
    const auto reply = Engine::ParseJsonObject(response.toUtf8());
    if (const auto envelope = Common::Envelope::From(reply))
        Answered.Invoke(envelope->Succeeded());
    else
        LOG::LogErr("Process4G: the answer has no code");
}

bool InternetAccess::HasRequestObject() const {
    if (!droxRequest4G)
        LOG::LogErr("droxRequest4G is null");
    return droxRequest4G != nullptr;
}

} // namespace Quorvel::Plugin
