#pragma once

#include "Scripts/UI/Home/AppUpdate.h"
#include "Scripts/UI/Home/FirmwareUpdate.h"
#include "Scripts/UI/Home/PromptQueue.h"

namespace Quorvel::UI {

/// The home screen's version and update area.
class Updates : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

    const HomeLinks& _links;

public:
    explicit Updates(const HomeLinks& links) : _links(links) {}

    PromptQueue prompts{_links.window};
    SCENE_VALUE(Quorvel::UI::AppUpdate, app, prompts)
    SCENE_VALUE(Quorvel::UI::FirmwareUpdate, firmware, _links, prompts)

    /// The area as a whole.
    SCENE_VALUE(Engine::Widget, UpgradeDialog)
    SCENE_VALUE(Engine::ButtonWidget, BtnAppUpdate)
    SCENE_VALUE(Engine::ButtonWidget, BtnFirmwareDownload)
    SCENE_VALUE(Engine::ButtonWidget, BtnFirmwareInstall)
    SCENE_VALUE(Engine::Widget, ImageRedDot)

    void Start();
    void FollowProfile();
    /// Asks for whatever is not known yet.
    void Check();
    void Draw();

private:
    bool enableUpdateReminder = true;
};

} // namespace Quorvel::UI
