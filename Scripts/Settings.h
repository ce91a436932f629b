#pragma once

#include "Scripts/Common/JsonLoader.h"
#include "Scripts/Common/Types.h"
#include "Scripts/Common/Version.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorvel {

class GameEntry;
class LocaleManager;

/// Starts the app, and is its configuration hub. The static members are filled in the creation step, so before any
/// start step, and go back to their initial values when the scene is torn down. Main thread only.
class Settings : public Engine::Component {
public:
    explicit Settings(LocaleManager& manager) : localeManager(manager) {}

    LocaleManager& localeManager;
    std::optional<Common::JsonLoader> appConfig;

    static inline std::optional<Common::JsonLoader> userConfig;

    static inline QString saveDirPath;
    static inline QString firmwareDirPath;
    static inline QString localProjectDirPath;
    static inline QString deviceProjectDirPath;
    static inline QString assetsDirPath;
    static inline QString appConfigPath;
    static inline QString userConfigPath;
    static inline QString logPath;

    // The profile of the scanner's model. ModelValue reads it safely.
    static inline Engine::Json modelConfig;
    static inline QString deviceModel;
    static inline QString deviceName;
    static inline bool HmsActive = true;
    static inline bool ScanResumeEnable = false;
    static inline bool IsQ730 = false;
    static inline bool IsCamMirror = false;
    static inline bool AppConfigInited = false;

    // The way to the scanner.
    static inline QStringList serverIpList;
    static inline QString serverIP;
    static inline QString WifiNet_IP;
    static inline std::optional<Common::Version> apiVersion;
    static inline int apiServerPort = 0;
    static inline int wsServerPort = 0;
    static inline QString cloudTopic;
    static inline QString odomTopic;
    static inline QStringList connectionMethodList;
    static inline QString connectionMethod;
    static inline Types::ConnectionMethodType CurConnectionMethodType = Types::ConnectionMethodType::wifi;
    static inline bool OnlyWifiConnected = false;

    // The operator's choices.
    static inline Types::ViewMode viewMode = Types::ViewMode::TPP;
    static inline Types::CloudType cloudType = Types::CloudType::TrueColorBased;
    static inline Types::CameraCaptureMode cameraCaptureMode = Types::CameraCaptureMode::FixTime;
    static inline Types::CamResType camResType = Types::CamResType::Res1008x760;
    static inline Types::SortMethod sortMethod = Types::SortMethod::ByCreateTimeDescending;
    static inline Types::StorageType storageType = Types::StorageType::Device;
    static inline Types::RtkAccountType rtkAccountType = Types::RtkAccountType::None;
    static inline Types::RtkFrameType rtkFrameType = Types::RtkFrameType::WGS84;
    static inline bool OperateTipEnable = true;

    /// With the model's id, at the end of every profile build.
    static inline Engine::Event<const QString&> DeviceModelChangedEvent;

    /// Whether a Wi-Fi candidate was taken, in every pass of the address task.
    static inline Engine::Event<bool> ServerConnectAction;

    static inline Engine::Event<const QString&> ConnectionMethodChangeAction;

    /// The base of every endpoint of the scanner's API.
    static QString apiServerUrl();

    /// A key of the profile as the default's type, or the default when it is missing or of another type.
    template <typename T>
    static Common::JsonValue<T> ModelValue(const QString& key, T defaultValue) {
        return Common::JsonToken(modelConfig)[key].As<Common::JsonValue<T>>().value_or(std::move(defaultValue));
    }

    /// Sets a key of the user's settings and saves them.
    template <typename T>
    static void Store(const QString& key, const T& value) {
        userConfig.value().SetParam(key, value);
        userConfig->Save();
    }

    /// Builds the profile of `model` and announces it.
    void UpdateDeviceConfig(const QString& model);

    static bool CheckIsQ730_ByModel(const QString& model);
    static bool CheckIsQ730(const QString& displayName);
    static bool CheckIsCustomizedApp(const QString& model, const QString& displayName);

    /// Switches to "wifi" or "usb", and stores the choice.
    static void DeviceConnectionMethodChange(const QString& method);

    /// Starts USB discovery afresh after `delay` seconds.
    static void ConnectDeviceByUsb(float delay);

    /// Makes whatever address USB discovery finds the scanner's. Changes nothing while a discovery runs.
    static void StartUsbDiscovery();

    /// Adds a candidate address, and stores it.
    static void SetServerIP(const QString& ip);

    // Each stores a setting that the next profile build takes up.
    static void SetCloudTopic(const QString& topic);
    static void SetOdomTopic(const QString& topic);
    static void TestSetConnectionMethodNone();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Engine::Task<> TimerDetectServerIp();

    GameEntry* _entry = nullptr;
};

} // namespace Quorvel
