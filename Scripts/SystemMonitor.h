#pragma once

#include "Scripts/Common/FPS.h"
#include "Scripts/Common/SystemInfo.h"
#include "Scripts/Common/TimeCost.h"
#include "engine/core/LogStream.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel {

class LatencyInfo;
class Settings;

namespace ROS {
class RosManager;
}

/// Turns the device's status messages into the app's one current status, and follows the device's model and API
/// version. It also keeps the rate counters and the debug text.
class SystemMonitor : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    /// None before the first status, after one that does not parse, and from a second after the link is lost.
    static inline std::optional<Common::SystemInfo> systemInfo;

    /// Raised with `systemInfo` after every status message that is handled.
    static inline Engine::Event<const std::optional<Common::SystemInfo>&> SystemInfoUpdateAction;

    /// Latched once a second. Whoever handles a topic counts it, as in `++fps["rosCloudFPS"].count`.
    static inline Common::FPS fps;

    ROS::RosManager* rosManager = nullptr;
    Settings* settings = nullptr;
    LatencyInfo* latencyInfo = nullptr;

    /// Shown in the debug text after the latency's and this monitor's own.
    std::vector<const Common::Debug::TimeCost*> cloudRenderCosts;

    /// Whether every log line is copied to Settings::logPath.
    bool saveLog = false;

    SCENE_VALUE(Engine::TextWidget, TextDebugInfo)

    /// Opens the device's own status page in the browser.
    static void BtnGotoSystemInfo();

    /// Has the device asked for its API version again at the next status, as a call that the known version's path
    /// did not find shows that the version is no longer the device's.
    static void DoubtApiVersion() { isApiVersionInDoubt = true; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    Engine::Task<> TimerUpdateFPS();
    void RosSystemInfoCallback();
    void FollowModel(const QString& model);
    /// After a lost link the device may be another, or have restarted with other firmware; and a status may name
    /// another web API than the last did. Either way the version known may no longer be the device's.
    bool DoubtsApiVersion();
    void SettleApiVersion();
    /// Until the device answers with a version, or another model is reported.
    Engine::Task<> AskApiVersion();
    QString DebugText() const;
    static void SaveLog(const Engine::LogEntry& entry);

    /// Also the longest a question may take: a web API that boots may hold connections open without an answer.
    static constexpr double VersionRetrySeconds = 3;
    /// A device that has answered without a version so long is asked only every VersionLateRetrySeconds.
    static constexpr double VersionAskingSeconds = 60;
    static constexpr double VersionLateRetrySeconds = 30;

    /// Until the next status, which has the device asked.
    static inline bool isApiVersionInDoubt = false;

    Common::Debug::TimeCost timeCost{"RosSystemInfoCallback"};
    Engine::TaskHandle _versionRequest;
    QString deviceModelPre;
    /// As the profile of `deviceModelPre` gives it.
    std::optional<Common::Version> _profileApiVersion;
    /// Of the last status that named one.
    std::optional<Common::Version> _webApiPre;
};

} // namespace Quorvel
