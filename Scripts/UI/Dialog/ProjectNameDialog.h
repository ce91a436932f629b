#pragma once

#include "Scripts/UI/Dialog/InputDialog.h"

namespace Quorvel::UI {

/// Asks for a project's name. Yes leaves it open, so that the listener can refuse the name; no only closes it.
class ProjectNameDialog : public Quorvel::UI::InputDialog {
    Q_OBJECT
    SCENE_TYPE

public:
    using YesHandler = Engine::Event<const QString&>;
    using NoHandler = Engine::Event<const QString&>;

    YesHandler OnYes;
    NoHandler OnNo;

    /// Also removes the listeners.
    void Reset() override;

    void OnYesClicked() override;
};

} // namespace Quorvel::UI
