#pragma once

#include "Scripts/UI/Home/Releases.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

class PromptQueue;

/// Compares this app with the latest one published. A newer one is fetched and installed in the browser.
class AppUpdate : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit AppUpdate(PromptQueue& prompts);

    SCENE_VALUE(Engine::TextWidget, TextLocalAppVersion)
    SCENE_VALUE(Engine::TextWidget, TextRemoteAppVersion)

    SCENE_VALUE(Engine::WindowWidget, AppDownloadCheckDialog)
    SCENE_VALUE(Engine::TextWidget, TextVersionReminderAppDownloadCheckDialog)
    SCENE_VALUE(Engine::TextWidget, TextDescriptionAppDownloadCheckDialog)
    SCENE_VALUE(Engine::ToggleWidget, ToggleVersionIgnoreAppDownloadCheckDialog)
    SCENE_VALUE(Engine::ButtonWidget, BtnYesAppDownloadCheckDialog)

    Common::AppInfo localAppInfo;
    Common::AppInfo remoteAppInfo;
    bool needUpdateApp = false;
    /// A reply has changed what there is to show.
    Engine::Event<> OnChanged;

    /// Runs those of the operations below that are not done yet.
    void Check();
    void UpdateLocalAppInfo();
    void UpdateRemoteAppInfo();
    void UpdateRemoteAppInfoUI();
    void WriteTexts();

private:
    void OnAnswer(const Releases::Answer& answer);

    PromptQueue& _prompts;
    bool hasUpdateLocalAppInfo = false;
    bool hasUpdateRemoteAppInfo = false;
};

} // namespace Quorvel::UI
