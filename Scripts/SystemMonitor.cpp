#include "Scripts/SystemMonitor.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/Common/Envelope.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/ROS/LatencyInfo.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Settings.h"
#include "engine/core/FrameTime.h"
#include "engine/network/HttpClient.h"
#include "engine/phone/Phone.h"
#include "engine/tasks/Waits.h"

#include <QCoreApplication>
#include <QFile>

namespace Quorvel {
namespace {

using Common::Version;

std::optional<Version> WebApiVersion() {
    return SystemMonitor::systemInfo ? SystemMonitor::systemInfo->webApiVersion : std::nullopt;
}

void LogApiVersion() {
    LOG::LogWarn(Engine::Format("Api Version : {0}, WebApiVersion:{1}", Common::ToText(Settings::apiVersion),
                                Common::ToText(WebApiVersion())));
}

/// Why the reply held no version; none when it held one, which is then in force.
std::optional<QString> TakeVersionReply(const Engine::HttpResponse& response) {
    if (!response.Succeeded())
        return response.error;
    const auto envelope = Common::Envelope::From(Engine::ParseJsonObject(response.body).value_or(Engine::Json()));
    if (!envelope)
        return "the reply is no envelope";
    if (!envelope->Succeeded())
        return Engine::Format("code={0}, msg={1}", envelope->code, envelope->msg);
    const auto version = Version::TryParse(Common::JsonToken(envelope->data).As<QString>().value_or(""));
    if (!version)
        return "the reply holds no version";
    Settings::apiVersion = version;
    LogApiVersion();
    return std::nullopt;
}

QString DebugLine(const Common::Debug::TimeCost& cost) {
    return Engine::Format("{0}: cur={1}, aver={2}, max={3}, min={4}\n", cost.name(), cost.timeCostCur(),
                          cost.timeCostAver(), cost.timeCostMax(), cost.timeCostMin());
}

} // namespace

void SystemMonitor::BtnGotoSystemInfo() {
    Engine::Phone::Current().OpenUrl(DeviceApi::Url(DeviceApi::SystemInfoPage));
}

void SystemMonitor::OnStart() {
    if (saveLog)
        Engine::LogStream::Written().AddListener(this, SaveLog);
    Engine::Phone::Current().SetDisplayPolicy(
        {.targetFrameRate = 60, .landscapeOnly = true, .neverSleep = true, .runInBackground = true});
    StartTask(TimerUpdateFPS());
}

void SystemMonitor::OnFrame() {
    if (!rosManager->isConnected())
        isApiVersionInDoubt = true;
    RosSystemInfoCallback();
    ++fps["systemFPS"].count;
    TextDebugInfo.SetText(DebugText());
}

void SystemMonitor::OnQuit() {
    Engine::LogStream::Written().RemoveListeners(this);
}

void SystemMonitor::OnDestroy() {
    systemInfo.reset();
    isApiVersionInDoubt = false;
    SystemInfoUpdateAction.RemoveAllListeners();
    fps = {};
}

Engine::Task<> SystemMonitor::TimerUpdateFPS() {
    fps = {};
    for (const char* name :
         {"systemFPS", "rosSystemInfoFPS", "rosRtkNmeaFPS", "rosCloudFPS", "rosOdomFPS", "rosImageFPS"})
        fps[name].Reset();

    for (;;) {
        for (auto& [name, counter] : fps)
            counter.Capture();
        if (!rosManager->isConnected())
            systemInfo.reset();
        co_await Engine::Seconds(1);
    }
}

void SystemMonitor::RosSystemInfoCallback() {
    const auto message = rosManager->systemInfo.TakeNewest();
    if (!message)
        return;

    timeCost.tic();
    systemInfo = Common::SystemInfo::Parse(message->data);
    if (systemInfo)
        Settings::deviceModel = systemInfo->deviceModel;
    const bool doubtsApiVersion = DoubtsApiVersion();
    if (const QString model = Settings::deviceModel; model != "default" && model != deviceModelPre)
        FollowModel(model);
    else if (doubtsApiVersion && !deviceModelPre.isEmpty())
        SettleApiVersion();
    SystemInfoUpdateAction.Invoke(systemInfo);
    ++fps["rosSystemInfoFPS"].count;
    timeCost.toc();
}

void SystemMonitor::FollowModel(const QString& model) {
    LOG::Log("-------------Model Update !!!, " + model);
    settings->UpdateDeviceConfig(model);
    _profileApiVersion = Settings::apiVersion;
    Settings::Store("device-model", model);
    SettleApiVersion();
    deviceModelPre = model;
}

bool SystemMonitor::DoubtsApiVersion() {
    const auto webApi = WebApiVersion();
    const bool isAnotherWebApi = webApi && _webApiPre && *webApi != *_webApiPre;
    if (webApi)
        _webApiPre = webApi;
    return std::exchange(isApiVersionInDoubt, false) || isAnotherWebApi;
}

void SystemMonitor::SettleApiVersion() {
    // A late reply may be that of a device which has been left since.
    _versionRequest.Stop();
    if (_profileApiVersion.value_or(Version{}).major < 2) {
        const bool hasNewerWebApi = WebApiVersion().value_or(Version{}).major > 1;
        Settings::apiVersion = hasNewerWebApi ? Version{.major = 2} : _profileApiVersion;
        LogApiVersion();
        return;
    }
    _versionRequest = StartTask(AskApiVersion());
}

Engine::Task<> SystemMonitor::AskApiVersion() {
    // At boot and after a firmware update the web API comes up a while after the bridge. Until it gives the version,
    // commands take the profile's paths, so it is asked every few seconds however long it takes to come up. One that
    // answers without a version may never give one, and after a minute of that it is asked less often. A spell of
    // coming up is told once, whatever its reasons, and any other failure once until it changes.
    std::optional<double> answeringSince;
    std::optional<QString> told;
    for (;;) {
        const QString url = DeviceApi::VersionUrl();
        const double askedAt = Engine::FrameTime::Now();
        const Engine::HttpRequest request{.url = url, .timeoutSeconds = VersionRetrySeconds};
        const Engine::HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
        const auto failure = TakeVersionReply(response);
        if (!failure)
            co_return;
        const bool isComingUp = Common::IsAway(response);
        if (const QString spell = isComingUp ? QString() : *failure; std::exchange(told, spell) != spell)
            LOG::LogErr("No API version from " + url + ": " + *failure);
        const double now = Engine::FrameTime::Now();
        if (isComingUp)
            answeringSince.reset();
        else if (!answeringSince)
            answeringSince = now;
        const bool isLong = answeringSince && now - *answeringSince >= VersionAskingSeconds;
        // From the question: one that timed out has waited already.
        co_await Engine::Seconds(askedAt + (isLong ? VersionLateRetrySeconds : VersionRetrySeconds) - now);
        co_await Engine::Until([this] { return rosManager->isConnected(); });
    }
}

QString SystemMonitor::DebugText() const {
    QString text = Engine::Format("fps: {0}\nserverId : {1}, appVersion: {2}\n", fps, Settings::serverIP,
                                  QCoreApplication::applicationVersion());
    text += DebugLine(latencyInfo->timeCost) + DebugLine(timeCost);
    for (const auto* cost : cloudRenderCosts)
        text += DebugLine(*cost);
    return text;
}

void SystemMonitor::SaveLog(const Engine::LogEntry& entry) {
    // A failure goes unreported, as its line would come straight back here.
    if (QFile file(Settings::logPath); file.open(QIODevice::Append))
        file.write(
            Engine::Format("{0}\n{1}\n{2}\n------\n", entry.message, entry.origin, ToString(entry.type)).toUtf8());
}

} // namespace Quorvel
