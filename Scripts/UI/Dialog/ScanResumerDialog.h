#pragma once

#include "Scripts/UI/Dialog/ConfirmationDialog.h"

namespace Quorvel::UI {

/// Tells how the registration of a resumed scan ended.
class ScanResumerDialog : public Quorvel::UI::ConfirmationDialog {
    Q_OBJECT
    SCENE_TYPE

public:
    enum class DialogMode { NoInteraction, OnlyYes, YesAndNO };

    void Reset() override;

    /// Without interaction it has no buttons, and closes by itself after `stayDuration` seconds.
    void TurnOn(DialogMode mode, float stayDuration = 0);

private:
    Engine::Task<> DelayClose(float seconds);

    Engine::TaskHandle _corDelaySetting;
};

} // namespace Quorvel::UI
