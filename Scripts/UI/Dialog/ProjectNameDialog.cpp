#include "Scripts/UI/Dialog/ProjectNameDialog.h"

namespace Quorvel::UI {

void ProjectNameDialog::Reset() {
    InputDialog::Reset();
    OnYes.RemoveAllListeners();
    OnNo.RemoveAllListeners();
}

void ProjectNameDialog::OnYesClicked() {
    // A copy, as a listener may reset the dialog.
    OnYes.Invoke(QString(InputField.Text()));
}

} // namespace Quorvel::UI
