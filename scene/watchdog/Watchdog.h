#pragma once

#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "scene/DeviceLink.h"

namespace Quorvel::Screens {

/// The network monitor, with dialogs of its own: it resets and closes them whatever they show, which must not happen
/// to a question that a screen has asked.
class Watchdog : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    Watchdog(Engine::Scene& scene, const DeviceLink& link);

    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, warning)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, vpnWarning)
};

} // namespace Quorvel::Screens
