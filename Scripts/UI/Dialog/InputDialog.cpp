#include "Scripts/UI/Dialog/InputDialog.h"

namespace Quorvel::UI {

InputDialog::InputDialog() {
    BtnDelete.OnClick.AddListener(this, [this] { OnBtnDeleteClicked(); });
    BtnYes.OnClick.AddListener(this, [this] { OnYesClicked(); });
    BtnNo.OnClick.AddListener(this, [this] { OnNoClicked(); });
}

void InputDialog::Reset() {
    SetInputText({});
    SetMessage({});
    InputField.SetFilter({});
}

void InputDialog::SetInputFilter(const QString& pattern) {
    InputField.SetFilter(Engine::InputWidget::MatchingFilter(pattern));
}

} // namespace Quorvel::UI
