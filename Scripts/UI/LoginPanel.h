#pragma once

#include "Scripts/UI/Home/ConnectionDisplay.h"
#include "Scripts/UI/Home/Help.h"
#include "Scripts/UI/Home/HomeLinks.h"
#include "Scripts/UI/Home/StoredDataNotice.h"
#include "Scripts/UI/Home/Updates.h"
#include "engine/scene/Component.h"

namespace Quorvel::UI {

/// The home screen; there is no account behind the name. It starts its parts, and keeps them in step with the device's
/// model and with the language.
class LoginPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

    HomeLinks _links;

public:
    explicit LoginPanel(const HomeLinks& links) : _links(links) {}

    SCENE_VALUE(Quorvel::UI::ConnectionDisplay, connection, _links)
    SCENE_VALUE(Quorvel::UI::Updates, updates, _links)
    SCENE_VALUE(Quorvel::UI::Help, help, _links)
    /// Marks an in-house build.
    SCENE_VALUE(Engine::Widget, TextDroxInner)

    const Common::AppInfo& localAppInfo() const { return updates.app.localAppInfo; }
    const Common::AppInfo& remoteAppInfo() const { return updates.app.remoteAppInfo; }
    const Common::AppInfo& localFirmwareInfo() const { return updates.firmware.localFirmwareInfo; }
    const Common::AppInfo& remoteFirmwareInfo() const { return updates.firmware.remoteFirmwareInfo; }
    const Common::AppInfo& deviceFirmwareInfo() const { return updates.firmware.deviceFirmwareInfo; }

    void OnBtnAboutUsClicked() { Help::OpenWebsite(); }
    void OnBtnCallTelephoneClicked() { help.OfferCall(); }
    void OnBtnSendEmailClicked() { help.OfferMail(); }
    void OpenTutorialPage() { help.OpenTutorial(); }
    void OnBtnPrivacyPageClicked() { help.OpenPrivacyPolicy(); }
    void OnBtnExportTutorial() { help.ExportTutorial(); }
    void OnBtnYesFirmwareDownloadDialogClicked() { updates.firmware.Download(); }
    void OnBtnYesFirmwareInstallDialogClicked() { updates.firmware.Install(); }

    /// A quick run of these toggles the debug window.
    void OnBtnToggleDebugPanelClicked();

    /// Stopping the task cancels the request, and nothing is reported.
    static Engine::Task<> GetRequestAsync(QString url, std::function<void(bool success, const QString& text)> callback);

protected:
    void OnStart() override;

private:
    static constexpr double maxInterval = 1.0;
    static constexpr int targetPressCount = 20;

    Engine::Task<> DelayStart();
    Engine::Task<> TimerUpdateUI();
    Engine::Task<> TimerUpdateVersionInfo();
    void OnDeviceModelChanged();
    void OnLocaleChanged();

    StoredDataNotice notice{_links.noticeDialog};
    int tryUpdateVersionInfoTimes = std::numeric_limits<int>::max();
    int tabPressCount = 0;
    double lastTabPressTime = 0;
};

} // namespace Quorvel::UI
