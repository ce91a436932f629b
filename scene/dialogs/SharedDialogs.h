#pragma once

#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "engine/scene/Scene.h"

namespace Quorvel::Screens {

/// The dialogs and toasts that any screen or service may use.
class SharedDialogs : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit SharedDialogs(Engine::Scene& scene);

    SCENE_REFERENCE(Quorvel::UI::Toast, toast)
    /// A second one, so that two messages can be read at once.
    SCENE_REFERENCE(Quorvel::UI::Toast, toast2)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, confirmation)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, yesOnlyConfirmation)
    SCENE_REFERENCE(Quorvel::UI::ProgressDialog, progress)
};

} // namespace Quorvel::Screens
