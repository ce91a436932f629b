#pragma once

#include "Scripts/UI/Dialog/Dialog.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// A question with a yes and a no button. Neither closes it: that is for the listeners.
class ConfirmationDialog : public Quorvel::UI::Dialog {
    Q_OBJECT
    SCENE_TYPE

public:
    ConfirmationDialog();

    SCENE_VALUE(Engine::TextWidget, TextTitle)
    SCENE_VALUE(Engine::TextWidget, TextMessage)
    SCENE_VALUE(Engine::TextWidget, TextBtnYes)
    SCENE_VALUE(Engine::TextWidget, TextBtnNo)
    SCENE_VALUE(Engine::ButtonWidget, BtnYes)
    SCENE_VALUE(Engine::ButtonWidget, BtnNo)

    Engine::Event<> OnYes;
    Engine::Event<> OnNo;

    /// Empties the texts, restores the captions, removes the listeners and closes the window.
    virtual void Reset();

    void SetTitle(const QString& text) { TextTitle.SetText(text); }
    void SetMessage(const QString& text) { TextMessage.SetText(text); }
    void SetBtnYesText(const QString& text) { TextBtnYes.SetText(text); }
    void SetBtnNoText(const QString& text) { TextBtnNo.SetText(text); }

    void OnYesClicked() const { OnYes.Invoke(); }
    void OnNoClicked() const { OnNo.Invoke(); }

private:
    /// Puts the standard captions into the current language, and leaves those that a caller set.
    void TranslateCaptions();

    QString _standardYes;
    QString _standardNo;
};

} // namespace Quorvel::UI
