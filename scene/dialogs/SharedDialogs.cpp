/*
 * Creates the dialogs and toasts once for the whole scene and gives two of them their fixed
 * behaviour: one confirmation has no No button, and the progress dialog closes itself through its
 * exit button.
 */
#include "scene/dialogs/SharedDialogs.h"

namespace Quorvel::Screens {

SharedDialogs::SharedDialogs(Engine::Scene& scene)
    : toast(&scene.Create<UI::Toast>("Toast")), toast2(&scene.Create<UI::Toast>("Toast2")),
      confirmation(&scene.Create<UI::ConfirmationDialog>("ConfirmationDialog")),
      yesOnlyConfirmation(&scene.Create<UI::ConfirmationDialog>("YesOnlyConfirmationDialog")),
      progress(&scene.Create<UI::ProgressDialog>("ProgressDialog")) {
    yesOnlyConfirmation->BtnNo.SetActive(false);
    progress->BtnExit.OnClick.AddListener(progress, [dialog = progress] { dialog->TurnOff(); });
}

} // namespace Quorvel::Screens
