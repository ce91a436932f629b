/*
 * Connects the debug window's fields and buttons to the settings and to the other windows. Each
 * text field goes through one helper, which reloads the stored value whenever the window opens and
 * again after each edit, so a field shows what is stored, not what was last typed.
 */
#include "scene/debug/DebugWindow.h"

#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"

namespace Quorvel::Screens {

DebugWindow::DebugWindow(Windows& windows) {
    Bind(InputServerIP, windows.debug, "server-ip-manual", Settings::SetServerIP);
    Bind(InputCloudTopic, windows.debug, "cloud-topic", Settings::SetCloudTopic);
    Bind(InputOdomTopic, windows.debug, "odom-topic", Settings::SetOdomTopic);
    BtnConnectionMethodNone.OnClick.AddListener(Settings::TestSetConnectionMethodNone);
    BtnGotoSystemInfo.OnClick.AddListener(SystemMonitor::BtnGotoSystemInfo);
    BtnShowView.OnClick.AddListener(this, [&windows] {
        windows.debug.TurnOff();
        windows.home.TurnOff();
        windows.recordReplay.TurnOn();
        windows.record.TurnOn();
    });
}

void DebugWindow::Bind(Engine::InputWidget& input, Engine::WindowWidget& window, const QString& key,
                       void (*store)(const QString&)) {
    // Looks the value up on each call, so both listeners below compare with what is stored at that
    // moment. The key is captured by copy because the listeners outlive this call.
    const auto stored = [key] { return Settings::userConfig->GetParam(key, ""); };
    input.SetFilter(Engine::InputWidget::MatchingFilter("\\S"));
    window.OnTurnedOn.AddListener(this, [&input, stored] { input.SetText(stored()); });
    input.OnEndEdit.AddListener(this, [&input, stored, store](const QString& text) {
        if (text != stored())
            store(text);
        // An empty text changes nothing, and the field should not say otherwise.
        input.SetText(stored());
    });
}

} // namespace Quorvel::Screens
