/*
 * Brings up the app's configuration in a fixed order: folders, the two JSON files, the profile of
 * the stored model, the locale, and last the task that looks for the scanner's address. The
 * profile is built again whenever SystemMonitor sees another model. The values are static and
 * outlive the component, so teardown puts back a snapshot taken at program start.
 */
#include "Scripts/Settings.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/GameEntry.h"
#include "Scripts/DeviceProfile.h"
#include "Scripts/LocaleManager.h"
#include "engine/core/PartialFile.h"
#include "engine/phone/Phone.h"
#include "engine/scene/SceneObject.h"

#include <QDir>

#include <tuple>

namespace Quorvel {
namespace {

/// Every static member that holds a value.
auto HubMembers() {
    using S = Settings;
    // The tie holds references, so one list serves both to copy the values and to restore them. A
    // new static value must be added here, or it carries over into the next scene.
    return std::tie(S::userConfig, S::saveDirPath, S::firmwareDirPath, S::localProjectDirPath, S::deviceProjectDirPath,
                    S::assetsDirPath, S::appConfigPath, S::userConfigPath, S::logPath, S::modelConfig, S::deviceModel,
                    S::deviceName, S::HmsActive, S::ScanResumeEnable, S::IsQ730, S::IsCamMirror, S::AppConfigInited,
                    S::serverIpList, S::serverIP, S::WifiNet_IP, S::apiVersion, S::apiServerPort, S::wsServerPort,
                    S::cloudTopic, S::odomTopic, S::connectionMethodList, S::connectionMethod,
                    S::CurConnectionMethodType, S::OnlyWifiConnected, S::viewMode, S::cloudType, S::cameraCaptureMode,
                    S::camResType, S::sortMethod, S::storageType, S::rtkAccountType, S::rtkFrameType,
                    S::OperateTipEnable);
}

// Copies, not references. The members are inline and defined earlier in the header, so they are
// initialized before this snapshot reads them.
const auto InitialValues = std::apply([](const auto&... member) { return std::tuple(member...); }, HubMembers());

void PrepareFolders() {
    Settings::saveDirPath = Engine::Phone::Current().DataFolder();
    Settings::assetsDirPath = Engine::Phone::Current().AssetsFolder();

    const QDir saveDir(Settings::saveDirPath);
    Settings::firmwareDirPath = saveDir.filePath("Firmware");
    Settings::localProjectDirPath = saveDir.filePath("LocalProject");
    Settings::deviceProjectDirPath = saveDir.filePath("DeviceProject");
    Settings::logPath = saveDir.filePath("log.txt");
    Settings::userConfigPath = saveDir.filePath("user_config.json");
    Settings::appConfigPath = QDir(Settings::assetsDirPath).filePath("app_config.json");
    LOG_VARIABLE(Settings::saveDirPath);

    for (const QString& folder :
         {Settings::firmwareDirPath, Settings::localProjectDirPath, Settings::deviceProjectDirPath})
        Utils::SafeCreateDirectory(folder);
    Engine::PartialFile::RemoveAbandoned(Settings::saveDirPath);
}

} // namespace

void Settings::OnCreate() {
    _entry = &Object().AddComponent<GameEntry>();
    _entry->InitGameEntry();

    // Must come before the two loads below, which read the paths it fills.
    PrepareFolders();
    appConfig.emplace(appConfigPath);
    userConfig.emplace(userConfigPath);

    deviceModel = userConfig->GetParam("device-model", "default");
    UpdateDeviceConfig(deviceModel);

    const NominalLocaleType nominalLocaleType = LocaleManager::GetNominalLocale();
    localeManager.SetNominalLocale(nominalLocaleType);
    LOG_VARIABLE(nominalLocaleType);

    StartTask(TimerDetectServerIp());
}

void Settings::OnDestroy() {
    HubMembers() = InitialValues;
    DeviceModelChangedEvent.RemoveAllListeners();
    ServerConnectAction.RemoveAllListeners();
    ConnectionMethodChangeAction.RemoveAllListeners();
}

QString Settings::apiServerUrl() {
    // Just the major number counts: version 2.1 ends the address in /api/v2, and no version at all
    // in /api/v0.
    return Engine::Format("http://{0}:{1}/api/v{2}", serverIP, apiServerPort, apiVersion ? apiVersion->major : 0);
}

void Settings::UpdateDeviceConfig(const QString& model) {
    LOG_VARIABLE(model);
    // Stays false while the members are being replaced, and also if the build throws, as it does
    // when appConfig is still empty.
    AppConfigInited = false;
    modelConfig = DeviceProfile::Merge(appConfig.value().data(), model);
    DeviceProfile::Apply(model);
    AppConfigInited = true;
    DeviceModelChangedEvent.Invoke(model);
}

bool Settings::CheckIsQ730_ByModel(const QString& model) {
    static const QStringList models{"Quorvel-Ottin", "Quorvel-Yarl", "Quorvel-Wexo",
                                    "Pelkane",       "Vostrel-Lite", "Haldrun-Lidar-Go"};
    // Compares whole ids and minds the case, so an id with a suffix does not match.
    return models.contains(model);
}

// A text that already has a hyphen is refused, so that a model's id does not pass for a display
// name: "X Y" is looked up as "X-Y", but "X-Y" itself gives false.
bool Settings::CheckIsQ730(const QString& displayName) {
    // A display name is its model's id with blanks for the hyphens.
    return !displayName.contains('-') && CheckIsQ730_ByModel(QString(displayName).replace(' ', '-'));
}

bool Settings::CheckIsCustomizedApp(const QString& model, const QString& displayName) {
    // False for a single pairing, where the model may have more text around the id but the display
    // name must match exactly.
    return !(model.contains("Quorvel-Ottin") && displayName == "Quorvel Ottin2");
}

} // namespace Quorvel
