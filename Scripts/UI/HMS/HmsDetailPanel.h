#pragma once

#include "Scripts/UI/HMS/HmsCheckItem.h"
#include "Scripts/UI/HMS/HmsDetailLines.h"
#include "Scripts/UI/HMS/HmsDetailStateItem.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/WindowWidget.h"

#include <array>
#include <map>
#include <span>

namespace Quorvel::UI {

/// One module's state, faults and readings, under a row of tabs that switch the module.
class HmsDetailPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, window)
    SCENE_VALUE(Engine::ButtonWidget, btn_exist)
    SCENE_REFERENCE(Quorvel::UI::HmsDetailStateItem, stateItem)

    /// Active while no status is held, when the screen keeps what it last showed.
    SCENE_VALUE(Engine::Widget, noStatusNotice)

    /// Its children are the tabs.
    Engine::SceneObject* checkItemContainer = nullptr;

    /// The pool of detail lines. A module takes as many as it needs from the front; the others are inactive.
    std::array<Engine::TextWidget, 15> textQueue;

    void InitPanel();
    void CreateAllText() { ResetAllTexts(); }

    void SetOpen(Types::HmsCheckType checkType);

    /// Fills the screen as SetOpen does, without opening it.
    void OnOpen(Types::HmsCheckType checkType);
    void OnSwitchCheckType(Types::HmsCheckType checkType, bool hardSet);
    void OnPanelClose() { _refresh.Stop(); }

    void ResetAllTexts();

    /// Lays out the module's lines, and fills them.
    void CheckDetails(Types::HmsCheckType checkType);

    /// Rewrites the status line and the lines that are laid out, when a status is held.
    void UpdateDetails(Types::HmsCheckType checkType);
    void UpdateCheckItemState();

protected:
    void OnStart() override { InitPanel(); }

private:
    Engine::Task<> CheckState();
    void UpdateStatusLine(Types::HmsCheckType checkType, const Common::SystemInfo& status);

    std::map<Types::HmsCheckType, HmsCheckItem*> itemDict;
    Types::HmsCheckType curCheckType = Types::HmsCheckType::Device;
    std::span<const HmsDetailLine> curShowTexts;

    /// The screen was just filled, so the next refresh is skipped.
    bool stopCheck = false;
    Engine::TaskHandle _refresh;
};

} // namespace Quorvel::UI
