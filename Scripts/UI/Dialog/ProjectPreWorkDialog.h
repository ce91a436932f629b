#pragma once

#include "Scripts/UI/Dialog/InputDialog.h"
#include "Scripts/UI/ProjectSelectPanel/ProjSelectPanel.h"

namespace Quorvel::UI {

/// Asks for the name of a new scan and, where scans can be resumed, for the project that it continues.
class ProjectPreWorkDialog : public Quorvel::UI::InputDialog {
    Q_OBJECT
    SCENE_TYPE

public:
    struct ScanResumer {
        bool enable = false;
        QString based_project_name;
    };

    /// The body of the call that starts a scan.
    struct ProjPreWorkData {
        std::optional<QString> project_name;
        ScanResumer scan_resumer;

        QString ToJsonText() const;
    };

    SCENE_VALUE(Engine::Widget, part_continueScan)
    SCENE_VALUE(Engine::ToggleWidget, tgl_continueScan)
    SCENE_VALUE(Engine::TextWidget, text_ctnScanProjName)
    /// Shown while a base project has yet to be chosen.
    SCENE_VALUE(Engine::Widget, tipGo)
    SCENE_VALUE(Engine::ButtonWidget, btn_selectProject)
    /// Shown while a check runs.
    SCENE_VALUE(Engine::Widget, checking)
    SCENE_REFERENCE(Quorvel::UI::ProjSelectPanel, panel_projSelect)

    /// The dialog stays open, so that the listener can refuse the name.
    Engine::Event<const ProjPreWorkData&> OnYes;

    /// Also begins a new record, removes the listeners and cancels the check.
    void Reset() override;

    void OnYesClicked() override;
    void OnSelectProject() const { panel_projSelect->OpenPanel(); }
    void OnConfirmContinueScanProject(const QString& projName);

    /// Runs a check of what was confirmed, in place of any earlier one. Closing or resetting the dialog cancels it.
    void StartCheck(Engine::Task<> check);

    /// False when none was running.
    bool CancelCheck();

    /// False too when the scanner does not give its list.
    static Engine::Task<bool> CheckSameName(QString projectName);
    static Engine::Task<std::optional<QStringList>> GetDeviceProjectNamesList();

protected:
    void OnStart() override;

private:
    void OnDialogOpen();
    void OnDialogClose();
    void OnContinueScanSwitched(bool on);
    void SetConfirmBtnView(bool interactable);
    Engine::Task<> RunCheck(Engine::Task<> check);

    ProjPreWorkData _preworkData;
    Engine::TaskHandle _check;
};

} // namespace Quorvel::UI
