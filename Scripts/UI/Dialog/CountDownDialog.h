#pragma once

#include "Scripts/UI/Dialog/Dialog.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// Announces an automatic stop. Its caller does the counting.
class CountDownDialog : public Quorvel::UI::Dialog {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::TextWidget, TextMessage)

    void SetMessage(const QString& text) { TextMessage.SetText(text); }
};

} // namespace Quorvel::UI
