/*
 * Keeps the health state of the modules and the table of code texts, and moves between the login,
 * overview and detail screens. A status from SystemMonitor passes through OnSystemInfoUpdate into
 * SetHmsStatus, which rewrites the state map that the lamps and the status line read. Statuses
 * count only while Settings::HmsActive is set, and only after the server has connected or one has
 * come over USB. The code table is fetched by a task of its own, apart from the statuses. OnFrame
 * brings the screens into line when the setting changes.
 */
#include "Scripts/UI/HMS/HmsManager.h"

#include "Scripts/Common/Log.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/HMS/HmsDetailPanel.h"
#include "Scripts/UI/HMS/HmsPanel.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

using Common::SystemInfo;
using enum Types::HmsCheckType;

constexpr double YamlTimeoutSeconds = 10;
constexpr double YamlRetrySeconds = 0.5;

int StateOf(const SystemInfo::Module& module, auto... faults) {
    // No codes at all means that the module has not reported, which is not the same as being
    // healthy. Otherwise one match with the given faults is enough for Abnormal, and a list of
    // other codes reads as Normal.
    if (module.statusCodes.empty())
        return HmsState::NoData;
    return (module.Reports(faults) || ...) ? HmsState::Abnormal : HmsState::Normal;
}

/// Logs a failure, but for a table that is too large, which the transport refuses unread.
Engine::Task<Engine::HttpResponse> FetchYaml(QString url) {
    const Engine::HttpRequest request{
        .url = url, .timeoutSeconds = YamlTimeoutSeconds, .largestBody = YamlRoot::LargestBytes};
    Engine::HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
    if (response.failure == Engine::HttpFailure::Timeout)
        LOG::LogErr("Yaml Request: " + url + "，Request Timeout !");
    else if (!response.Succeeded() && response.failure != Engine::HttpFailure::TooLarge)
        LOG::LogErr("Yaml Request: " + url + ", msg：" + response.error);
    co_return response;
}

void LogTooLarge(const QString& url, const Engine::HttpResponse& response) {
    constexpr double MiB = 1 << 20;
    const double most = double(YamlRoot::LargestBytes) / MiB;
    const auto length = response.headers.find("content-length");
    // The size can be named only if the response carries its length: 25165824 bytes read as "its
    // 24.0 MiB are more than the 16 MiB".
    const QString size =
        length == response.headers.end()
            ? Engine::Format("it is longer than the {0:.0f} MiB", most)
            : Engine::Format("its {0:.1f} MiB are more than the {1:.0f} MiB", length->second.toDouble() / MiB, most);
    LOG::LogErr(Engine::Format("Cannot read {0}: {1} that a table may have. It is asked for again when the health "
                               "screen opens.",
                               url, size));
}

Engine::Task<> LogStatusCodes() {
    const auto response = co_await FetchYaml(DeviceApi::HealthCodesUrl());
    // An empty document is treated as a table without codes, so nothing is logged for it.
    const YamlRoot root = YamlRoot::Parse(response.body).value_or(YamlRoot());
    for (const auto& [code, data] : root.codes) {
        LOG::Log(Engine::Format("Code: 0x{0:08X}", code));
        LOG::Log("Module: " + data.module);
        LOG::Log("Level: " + data.level);
        LOG::Log("English: " + data.translate.en);
        LOG::Log("Chinese: " + data.translate.zh);
        LOG::Log("----------------------");
    }
}

} // namespace

HmsManager* HmsManager::Instance() {
    // The search serves a caller that comes before OnCreate has set the pointer.
    if (!_instance)
        _instance = Engine::Scene::Current().FindComponent<HmsManager>();
    return _instance.Get();
}

void HmsManager::OnCreate() {
    _instance = this;
    InitManger();
}

void HmsManager::InitManger() {
    _inited = false;
    Settings::ServerConnectAction.AddListener(this, [this](bool result) { OnSettingServerContected(result); });
    SystemMonitor::SystemInfoUpdateAction.AddListener(this, [this](const auto& info) { OnSystemInfoUpdate(info); });

    // The modules get their entries before a status arrives, because the lamps and the status line
    // pass over a module that the map lacks. SetHmsStatus does not touch Device, which therefore
    // stays Normal.
    HmsItemStateIndexDict = {{Device, HmsState::Normal}};
    for (const auto module : {LiDAR, IMU, RTK, Camera, Battery, Disk})
        HmsItemStateIndexDict[module] = HmsState::NoData;
}

void HmsManager::OnSettingServerContected(bool result) {
    if (!result)
        return;
    // One success is enough. Later results, failures included, no longer reach this object, so a
    // lost connection does not clear _inited.
    Settings::ServerConnectAction.RemoveListeners(this);
    _inited = true;
}

void HmsManager::OnSystemInfoUpdate(const std::optional<SystemInfo>& systemInfo) {
    // Over USB no Wi-Fi address may ever be reported, and a faulty device would go on reading as healthy.
    if (systemInfo && Settings::CurConnectionMethodType == Types::ConnectionMethodType::usb)
        _inited = true;
    if (!Settings::HmsActive || !_inited)
        return;

    if (systemInfo)
        SetHmsStatus(*systemInfo);
    else
        LOG::LogErr("SystemMonitor.systemInfo is null ! Check Hms Status Is Failed !!");
}

void HmsManager::SetHmsStatus(const SystemInfo& systemInfo) {
    using Types::BatteryDriverHms;
    auto& states = HmsItemStateIndexDict;
    states[RTK] = StateOf(systemInfo.rtk, Types::RtkDriverHms::Error);
    states[LiDAR] = StateOf(systemInfo.lidar, Types::LivoxLidarDriverHms::InitFailed);
    states[IMU] = StateOf(systemInfo.imu, Types::IMUCodeHms::InitFailed);
    states[Camera] = StateOf(systemInfo.camera, Types::CameraDriverHms::Error);
    states[Battery] = StateOf(systemInfo.battery, BatteryDriverHms::SerialFailToOpen, BatteryDriverHms::DataLenError,
                              BatteryDriverHms::CrcError);
    // The disk is judged by its flags and not by codes, so once a status has been taken in it is
    // either Normal or Abnormal, never NoData.
    states[Disk] = CheckDiskStateIndex(systemInfo);
    // A module without data does not spoil the total; only an Abnormal one makes it false.
    HmsTotalStatus = std::ranges::none_of(states, [](const auto& entry) { return entry.second == HmsState::Abnormal; });
}

int HmsManager::CheckDiskStateIndex(const SystemInfo& systemInfo) {
    return CheckDiskStatus(systemInfo) ? HmsState::Normal : HmsState::Abnormal;
}

bool HmsManager::CheckDiskStatus(const SystemInfo& systemInfo) {
    const auto& card = systemInfo.disk.externalDisk;
    // Internal storage passes by itself. An external card has to be present, readable and
    // writable, so one that can only be read makes the disk Abnormal.
    return systemInfo.disk.useInternal || (card.exist && card.hasReadPermission && card.hasWritePermission);
}

void HmsManager::GetHmsYamlCodes() {
    // The second test lets a new request through after a table was refused for its size. The mark
    // is cleared as it is read, so one refusal allows one more request and not one at each call.
    if (!_checkYamlCor || std::exchange(_yamlTooLarge, false))
        _checkYamlCor = StartTask(CheckHmsYamlCodes());
}

Engine::Task<> HmsManager::CheckHmsYamlCodes() {
    const QString url = DeviceApi::HealthCodesUrl();
    // A failed request and an empty document both leave _yamlRoot without a value, and the loop
    // tries again after a pause. A table that is too large or malformed ends the task, and
    // HmsCodeDict stays as it was.
    for (;;) {
        const Engine::HttpResponse response = co_await FetchYaml(url);
        if (response.failure == Engine::HttpFailure::TooLarge) {
            // Not worth many megabytes every half second: the overview asks again when it next opens.
            LogTooLarge(url, response);
            _yamlTooLarge = true;
            co_return;
        }
        if (response.Succeeded()) {
            _yamlText = response.body;
            try {
                _yamlRoot = YamlRoot::Parse(_yamlText);
            } catch (const Engine::Error& error) {
                // The device would only send the same file again.
                LOG::LogErr("Cannot read " + url + ": " + error.what());
                co_return;
            }
        }
        if (_yamlRoot)
            break;
        co_await Engine::Seconds(YamlRetrySeconds);
    }
    HmsCodeDict = ToCodeTable(*_yamlRoot);
}

void HmsManager::TestGetStatusCode() {
    StartTask(LogStatusCodes());
}

void HmsManager::OpenHmsPanel() {
    // The home screen's button outlives a change of profile by up to a second.
    if (!Settings::HmsActive)
        return;
    // Remembers that a health screen has taken the login panel's place, which OnFrame needs to
    // know if the setting is switched off meanwhile.
    _onHms = true;
    loginPanel->TurnOff();
    hmsPanel->window.TurnOn();
}

void HmsManager::ToDetailPanel(Types::HmsCheckType checkType) {
    _onHms = true;
    hmsPanel->window.TurnOff();
    hmsDetailPanel->SetOpen(checkType);
}

void HmsManager::ExistHms() {
    _onHms = false;
    hmsPanel->window.TurnOff();
    loginPanel->TurnOn();
}

void HmsManager::ExistHms_FromDetail() {
    _onHms = false;
    // This also ends the panel's refresh task, through the OnTurnedOff listener that InitPanel
    // adds. The overview needs no closing, as ToDetailPanel turned it off on the way in.
    hmsDetailPanel->window.TurnOff();
    loginPanel->TurnOn();
}

void HmsManager::OnFrame() {
    // The objects and windows are touched only when the setting differs from the value seen last,
    // not at each call.
    if (Settings::HmsActive == _hmsActivePre)
        return;
    _hmsActivePre = Settings::HmsActive;
    hmsPanel->Object().SetActive(Settings::HmsActive);
    hmsDetailPanel->Object().SetActive(Settings::HmsActive);
    if (Settings::HmsActive)
        return;

    hmsPanel->window.TurnOff();
    hmsDetailPanel->window.TurnOff();
    // The login panel is brought back only if a health screen had replaced it; otherwise the
    // screen that is open is left alone.
    if (_onHms)
        loginPanel->TurnOn();
}

} // namespace Quorvel::UI
