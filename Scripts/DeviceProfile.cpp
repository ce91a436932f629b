/*
 * Builds a model's profile by laying its section over the default one, and spreads a profile into
 * the global Settings. Merge only returns its result, while Apply reads Settings::modelConfig,
 * which must therefore hold the profile beforehand. Ports, topics and the connection method can be
 * overridden by what the user has stored. A required value that is missing is logged and leaves
 * its setting as it was.
 */
#include "Scripts/DeviceProfile.h"

#include "Scripts/Common/Extensions.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/Settings.h"

namespace Quorvel::DeviceProfile {
namespace {

using Common::JsonToken;

// Objects are merged name by name; anything else, arrays included, is replaced whole. A null does
// not erase an existing value. Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} gives {"a":
// {"x": 1, "y": 3}}.
void MergeInto(Engine::Json& target, const Engine::Json& source) {
    for (const auto& [name, value] : source.items()) {
        const auto existing = target.find(name);
        if (existing == target.end())
            target[name] = value;
        else if (existing->is_object() && value.is_object())
            MergeInto(*existing, value);
        else if (!value.is_null())
            *existing = value;
    }
}

template <typename T>
void TakeRequired(const QString& key, const std::optional<T>& value, auto& member) {
    if (value)
        member = *value;
    else
        LOG::LogErr("The device profile has no usable value for " + key);
}

template <typename T>
void ReadRequired(const QString& key, T& member) {
    TakeRequired(key, JsonToken(Settings::modelConfig)[key].As<T>(), member);
}

void ReadPort(const QString& key, int& port) {
    ReadRequired(key, port);
    // The profile's port is passed as the default and stays in force when the stored one is out of
    // range: 70000 does not fit 16 bits, so it is logged and dropped.
    const int stored = Settings::userConfig->GetParam(key, port);
    if (stored > 0 && std::in_range<quint16>(stored))
        port = stored;
    else
        LOG::LogErr(Engine::Format("{0} is not a port: {1}", key, stored));
}

void ReadTopic(const QString& key, QString& topic) {
    ReadRequired(key, topic);
    // An empty stored topic counts as none, so the profile's topic stays.
    if (const QString stored = Settings::userConfig->GetParam(key, ""); !stored.isEmpty())
        topic = stored;
}

void ApplyIdentity(const QString& model) {
    ReadRequired("name", Settings::deviceName);
    Settings::IsQ730 = Settings::CheckIsQ730_ByModel(model);
    ReadRequired("hmsEnable", Settings::HmsActive);
    LOG::LogWarn(Engine::Format("Current Model : {0}, DeviceName: {1}, HmsActive: {2},  IsQ730: {3} ", model,
                                Settings::deviceName, Common::ToText(Settings::HmsActive),
                                Common::ToText(Settings::IsQ730)));
}

void ApplyEndpoints() {
    // A list in the profile replaces the old one, so the manual address added below does not pile
    // up when Apply runs again.
    ReadRequired("server-ip-list", Settings::serverIpList);
    if (const QString manual = Settings::userConfig->GetParam("server-ip-manual", ""); !manual.isEmpty())
        Settings::serverIpList += manual;

    TakeRequired("api-version", Common::Version::TryParse(Settings::ModelValue("api-version", "")),
                 Settings::apiVersion);
    ReadPort("api-server-port", Settings::apiServerPort);
    ReadPort("ws-server-port", Settings::wsServerPort);
    ReadTopic("cloud-topic", Settings::cloudTopic);
    ReadTopic("odom-topic", Settings::odomTopic);
    LOG::LogWarn("CloudTopic : " + Settings::cloudTopic + ", OdomTopic : " + Settings::odomTopic);
}

void ApplyFeatures() {
    Settings::OperateTipEnable = Settings::userConfig->GetParam("operate_tip_enable", true);
    Settings::IsCamMirror = Settings::ModelValue("image-horizontal-mirror", false);
    // The current setting is the default, so a profile that is silent on this changes nothing.
    Settings::ScanResumeEnable = Settings::ModelValue("scanResumeEnable", Settings::ScanResumeEnable);
    // The preferences are overwritten on each Apply, so a switch set there earlier lasts only
    // until then.
    WorkingProjectMonitor::SetScanResumeEnable(Settings::ScanResumeEnable);
}

void ApplyConnectionMethods() {
    const auto offered = JsonToken(Settings::modelConfig)["connection-methods"].As<QStringList>();
    if (!offered)
        LOG::LogWarn("No connection-methods found!");

    QStringList methods = offered.value_or(QStringList());
    const auto usb = std::ranges::find_if(methods, [](const QString& method) { return method.trimmed() == "usb"; });
    if (usb != methods.end() && Utils::IsIphonePlatform())
        methods.erase(usb);
    Settings::connectionMethodList = methods;
    // Judged after usb is taken out: on an iPhone, wifi and usb shrink to wifi alone and count as
    // wifi only, while elsewhere they do not. A missing list counts as wifi only too, although
    // connectionMethodList is then empty.
    Settings::OnlyWifiConnected = !offered || methods == QStringList{"wifi"};

    Settings::connectionMethod = Settings::userConfig->GetParam(ConnectionMethodKey, "");
    // When only wifi is on offer, a different stored choice is overwritten for good and not just
    // passed over.
    if (Settings::OnlyWifiConnected || Settings::connectionMethod.isEmpty()) {
        Settings::connectionMethod = "wifi";
        Settings::Store(ConnectionMethodKey, Settings::connectionMethod);
    }
    Settings::CurConnectionMethodType = Utils::ParseConnectionMethod(Settings::connectionMethod);
}

} // namespace

Engine::Json Merge(const Engine::Json& appConfig, const QString& model) {
    Engine::Json profile = Engine::Json::object();
    // The default comes first so that the model's values win. A model without a valid section gets
    // the default alone, and with neither the profile is an empty object.
    for (const QString& name : {QString("default"), model}) {
        if (const JsonToken layer = JsonToken(appConfig)[name]; Common::Extensions::IsValidJObject(layer))
            MergeInto(profile, *layer);
    }
    return profile;
}

void Apply(const QString& model) {
    ApplyIdentity(model);
    ApplyEndpoints();
    ApplyFeatures();
    ApplyConnectionMethods();
}

} // namespace Quorvel::DeviceProfile
