#pragma once

#include "Scripts/Common/SystemInfo.h"
#include "Scripts/Common/Types.h"
#include "Scripts/UI/HMS/HmsCodes.h"
#include "Scripts/UI/HMS/HmsState.h"
#include "engine/scene/Component.h"

namespace Engine {
class WindowWidget;
} // namespace Engine

namespace Quorvel::UI {

class HmsDetailPanel;
class HmsPanel;

/// The app's picture of the device's health (HMS): a state for each module and the texts of the fault codes. It also
/// leads the operator between the home screen and the two health screens.
class HmsManager : public Engine::Component {
public:
    /// Null in a scene without one.
    static HmsManager* Instance();

    Engine::WindowWidget* loginPanel = nullptr;
    HmsPanel* hmsPanel = nullptr;
    HmsDetailPanel* hmsDetailPanel = nullptr;

    /// An HmsState for every module but Recorder and Mapping. A lost link leaves the last states in place.
    std::map<Types::HmsCheckType, int> HmsItemStateIndexDict;

    /// Whether no module is abnormal.
    bool HmsTotalStatus = true;

    /// Empty until hms.yaml has been loaded.
    HmsCodeTable HmsCodeDict;

    void InitManger();
    void OnSettingServerContected(bool result);
    void OnSystemInfoUpdate(const std::optional<Common::SystemInfo>& systemInfo);
    void SetHmsStatus(const Common::SystemInfo& systemInfo);

    static int CheckDiskStateIndex(const Common::SystemInfo& systemInfo);
    static bool CheckDiskStatus(const Common::SystemInfo& systemInfo);

    /// Starts loading hms.yaml, once in a run; again after a table that was too large.
    void GetHmsYamlCodes();

    /// Fetches hms.yaml and logs every code in it.
    void TestGetStatusCode();

    void OpenHmsPanel();
    void ToDetailPanel(Types::HmsCheckType checkType);
    void ExistHms();
    void ExistHms_FromDetail();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Task<> CheckHmsYamlCodes();

    static inline Engine::WeakRef<HmsManager> _instance;

    QByteArray _yamlText;
    std::optional<YamlRoot> _yamlRoot;
    std::optional<Engine::TaskHandle> _checkYamlCor;
    bool _yamlTooLarge = false;
    bool _inited = false;
    bool _onHms = false;
    bool _hmsActivePre = false;
};

} // namespace Quorvel::UI
