/*
 * Creates the control point manager with its number stepper and progress dialog, then routes the
 * buttons to it.
 */
#include "scene/scan/ControlPoints.h"

namespace Quorvel::Screens {

void ControlPoints::Wire(Engine::Scene& scene, UI::Toast& toast, Engine::ButtonWidget& opener) {
    manager = &scene.Create<CtrlPointManager>("CtrlPointManager");
    manager->toast = &toast;
    // Numbers run from 1 to 9999 in steps of 1, and the format drops decimals, so 12 reads "PT12".
    manager->ValueRangeCtrlPointInsertDialog = &manager->Object().AddComponent<UI::ValueRange>(
        UI::ValueRange::Setup{.minValue = 1, .maxValue = 9999, .value = 1, .step = 1, .format = "PT{0:.0f}"});
    manager->progressDialog = &scene.Create<UI::ProgressDialog>("CtrlPointProgressDialog");
    // Sampling cannot be cut short, and the dialog closes by itself.
    manager->progressDialog->BtnExit.SetActive(false);

    // The list is refreshed on each opening, so it needs no upkeep while closed.
    opener.OnClick.AddListener(manager, [this] {
        window.TurnOn();
        manager->UpdateList();
    });
    btnAdd.OnClick.AddListener(manager, [this] { manager->OnBtnYesCtrlPointListDialog(); });
    btnConfirmInsert.OnClick.AddListener(manager, [this] { manager->OnBtnYesCtrlPointInsertDialog(); });
}

} // namespace Quorvel::Screens
