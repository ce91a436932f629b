#pragma once

#include "Scripts/UI/Dialog/Dialog.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/TextWidget.h"

#include <utility>

namespace Quorvel::UI {

/// Follows a transfer or another long job. What its exit button does is for the scene to bind.
class ProgressDialog : public Quorvel::UI::Dialog {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(bool failed MEMBER _failed NOTIFY failedChanged)

public:
    SCENE_VALUE(Engine::TextWidget, TextTitle)
    SCENE_VALUE(Engine::TextWidget, TextNote)
    SCENE_VALUE(Engine::TextWidget, TextProgressTitle)
    SCENE_VALUE(Engine::TextWidget, TextProgress)
    SCENE_VALUE(Engine::SliderWidget, SliderProgress, 100)
    SCENE_VALUE(Engine::ButtonWidget, BtnExit)

    void SetTitle(const QString& text) { TextTitle.SetText(text); }
    void SetTextProgressTitle(const QString& text) { TextProgressTitle.SetText(text); }
    void SetTextProgress(const QString& text) { ShowState(text, false); }
    void SetNote(const QString& text) { TextNote.SetText(text); }

    /// In place of the progress text, until that is set again.
    void SetFailure(const QString& text) { ShowState(text, true); }

    /// From 0 to 100.
    void SetProgress(float value) { SliderProgress.SetValue(value); }

    void SetBtnExitEnabled(bool value) { BtnExit.SetInteractable(value); }

Q_SIGNALS:
    void failedChanged();

private:
    void ShowState(const QString& text, bool failed) {
        TextProgress.SetText(text);
        if (std::exchange(_failed, failed) != failed)
            Q_EMIT failedChanged();
    }

    bool _failed = false;
};

} // namespace Quorvel::UI
