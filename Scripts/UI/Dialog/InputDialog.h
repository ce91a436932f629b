#pragma once

#include "Scripts/UI/Dialog/Dialog.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/InputWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// What the dialogs that ask for a name share: an input with a clear button, a message line, yes and no.
class InputDialog : public Quorvel::UI::Dialog {
    Q_OBJECT
    SCENE_TYPE

public:
    InputDialog();

    SCENE_VALUE(Engine::InputWidget, InputField)
    SCENE_VALUE(Engine::ButtonWidget, BtnDelete)
    SCENE_VALUE(Engine::TextWidget, TextMessage)
    SCENE_VALUE(Engine::ButtonWidget, BtnYes)
    SCENE_VALUE(Engine::ButtonWidget, BtnNo)

    /// Empties the texts and removes the filter. The window stays as it is.
    virtual void Reset();

    virtual void SetInputText(const QString& text) { InputField.SetText(text); }
    void SetMessage(const QString& text) { TextMessage.SetText(text); }

    /// From now on only those characters can be typed or pasted in which, each by itself, `pattern` finds a match.
    void SetInputFilter(const QString& pattern);

    void OnBtnDeleteClicked() { SetInputText({}); }
    virtual void OnYesClicked() = 0;
    void OnNoClicked() { TurnOff(); }
};

} // namespace Quorvel::UI
