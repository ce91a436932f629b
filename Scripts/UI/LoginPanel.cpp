/*
 * Starts the parts of the home screen and keeps them up to date. OnStart launches DelayStart,
 * which waits for the app configuration, then adds the listeners, starts the parts and launches
 * two endless-looking timers. The timers do their work while the window is on, and turning the
 * window on refreshes the connection display at once.
 */
#include "Scripts/UI/LoginPanel.h"

#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/HMS/HmsManager.h"
#include "engine/core/FrameTime.h"
#include "engine/network/HttpClient.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {

void LoginPanel::OnStart() {
    StartTask(DelayStart());
}

Engine::Task<> LoginPanel::DelayStart() {
    // Recording stays locked from here until OnDeviceModelChanged unlocks it.
    connection.BtnRecord.SetInteractable(false);
    co_await Engine::Until([] { return Settings::AppConfigInited; });

    // The listeners are in place before the parts start, so a change that the start itself brings
    // about is not missed.
    Settings::DeviceModelChangedEvent.AddListener(this, [this](const QString&) { OnDeviceModelChanged(); });
    Settings::ConnectionMethodChangeAction.AddListener(
        this, [this](const QString& method) { connection.OnConnectionMethodChange(method); });
    LocaleManager::LocaleChanged.AddListener(this, [this] { OnLocaleChanged(); });
    // Whoever comes back from another screen should not see the state that they left.
    _links.window.OnTurnedOn.AddListener(this, [this] { connection.Update(); });

    connection.InitDeviceConnectionViews();
    connection.BtnHms.OnClick.AddListener(this, [] { HmsManager::Instance()->OpenHmsPanel(); });
    updates.Start();
    StartTask(TimerUpdateVersionInfo());
    StartTask(TimerUpdateUI());
    help.InitStreamingAssetFiles();
    TextDroxInner.SetActive(false);
    notice.Show();
}

void LoginPanel::OnDeviceModelChanged() {
    connection.BtnRecord.SetInteractable(true);
    connection.ResetDeviceConnectionViews();
    // A hidden screen can skip this, because OnTurnedOn updates the display when it comes back.
    if (_links.window.IsOn())
        connection.Update();
    updates.FollowProfile();
}

void LoginPanel::OnLocaleChanged() {
    connection.WriteTexts();
    updates.Draw();
}

Engine::Task<> LoginPanel::TimerUpdateUI() {
    while (true) {
        if (_links.window.IsOn())
            connection.Update();
        co_await Engine::Seconds(1);
    }
}

Engine::Task<> LoginPanel::TimerUpdateVersionInfo() {
    // A try is counted only when the window is on, so time spent on other screens uses none up. A
    // hidden window is looked at again after 5 seconds.
    while (tryUpdateVersionInfoTimes > 0) {
        if (_links.window.IsOn()) {
            updates.Check();
            --tryUpdateVersionInfoTimes;
        }
        co_await Engine::Seconds(5);
    }
}

void LoginPanel::OnBtnToggleDebugPanelClicked() {
    const double now = Engine::FrameTime::Now();
    // A press continues the run when the gap is at most maxInterval: after 7 presses, a gap of 1.0
    // gives 8 and a gap of 1.2 gives 1. The 20th press toggles the window and sets the count to 0,
    // so the next toggle takes 20 more.
    tabPressCount = now - lastTabPressTime > maxInterval ? 1 : tabPressCount + 1;
    lastTabPressTime = now;
    if (tabPressCount == targetPressCount) {
        tabPressCount = 0;
        _links.debugWindow.Toggle();
    }
}

// The address and the callback are held by value, since the caller's own may be gone when the
// reply arrives.
Engine::Task<> LoginPanel::GetRequestAsync(QString url, std::function<void(bool, const QString&)> callback) {
    const Engine::HttpRequest request{.url = std::move(url)};
    const Engine::HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
    callback(response.Succeeded(), QString::fromUtf8(response.body));
}

} // namespace Quorvel::UI
