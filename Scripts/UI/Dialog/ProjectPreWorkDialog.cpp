#include "Scripts/UI/Dialog/ProjectPreWorkDialog.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/Settings.h"

namespace Quorvel::UI {

using Common::DeviceProjectList;

QString ProjectPreWorkDialog::ProjPreWorkData::ToJsonText() const {
    return Engine::ToCompactText({
        {"project_name", project_name ? Engine::Json(*project_name) : Engine::Json()},
        {"scan_resumer", {{"enable", scan_resumer.enable}, {"based_project_name", scan_resumer.based_project_name}}},
    });
}

void ProjectPreWorkDialog::OnStart() {
    checking.SetActive(false);
    OnContinueScanSwitched(false);
    btn_selectProject.OnClick.AddListener(this, [this] { OnSelectProject(); });
    tgl_continueScan.OnValueChanged.AddListener(this, [this](bool on) { OnContinueScanSwitched(on); });
    panel_projSelect->OnConfirm.AddListener(this, [this](const QString& name) { OnConfirmContinueScanProject(name); });
    window.OnTurnedOn.AddListener(this, [this] { OnDialogOpen(); });
    window.OnTurnedOff.AddListener(this, [this] { OnDialogClose(); });
}

void ProjectPreWorkDialog::Reset() {
    InputDialog::Reset();
    OnYes.RemoveAllListeners();
    _preworkData = {};
    CancelCheck();
}

void ProjectPreWorkDialog::OnYesClicked() {
    _preworkData.project_name = InputField.Text();
    if (_preworkData.scan_resumer.based_project_name.isEmpty())
        _preworkData.scan_resumer.enable = false;
    OnYes.Invoke(ProjPreWorkData(_preworkData));
}

void ProjectPreWorkDialog::OnDialogOpen() {
    part_continueScan.SetActive(WorkingProjectMonitor::ScanResumeEnable() && !Settings::IsQ730);
}

void ProjectPreWorkDialog::OnDialogClose() {
    CancelCheck();
    tgl_continueScan.TurnOff();
}

void ProjectPreWorkDialog::OnContinueScanSwitched(bool on) {
    _preworkData.scan_resumer = {};
    text_ctnScanProjName.SetText({});
    tipGo.SetActive(on);
    btn_selectProject.SetActive(on);
    SetConfirmBtnView(!on);
}

void ProjectPreWorkDialog::OnConfirmContinueScanProject(const QString& projName) {
    if (!projName.isEmpty()) {
        _preworkData.scan_resumer = {.enable = true, .based_project_name = projName};
        text_ctnScanProjName.SetText(projName);
        tipGo.SetActive(false);
    }
    SetConfirmBtnView(!_preworkData.scan_resumer.based_project_name.isEmpty());
}

void ProjectPreWorkDialog::SetConfirmBtnView(bool interactable) {
    static const QColor enableColor = QColor::fromRgbF(0.094F, 0.564F, 1);
    static const QColor disableColor = QColor::fromRgbF(0, 0.303F, 0.58F);
    BtnYes.SetInteractable(interactable);
    BtnYes.SetColor(interactable ? enableColor : disableColor);
}

void ProjectPreWorkDialog::StartCheck(Engine::Task<> check) {
    _check.Stop();
    _check = StartTask(RunCheck(std::move(check)));
}

bool ProjectPreWorkDialog::CancelCheck() {
    const bool wasRunning = _check.IsRunning();
    _check.Stop();
    checking.SetActive(false);
    return wasRunning;
}

Engine::Task<> ProjectPreWorkDialog::RunCheck(Engine::Task<> check) {
    checking.SetActive(true);
    co_await check;
    checking.SetActive(false);
}

Engine::Task<bool> ProjectPreWorkDialog::CheckSameName(QString projectName) {
    const auto names = co_await GetDeviceProjectNamesList();
    co_return names && names->contains(projectName);
}

Engine::Task<std::optional<QStringList>> ProjectPreWorkDialog::GetDeviceProjectNamesList() {
    if (Settings::serverIP.isEmpty()) {
        LOG::LogErr("ProjectPreWorkDialog, Settings.serverIP is empty or null !");
        co_return std::nullopt;
    }

    const QString url = DeviceApi::Url(DeviceApi::ProjectList);
    std::optional<Engine::Json> reply;
    try {
        reply = co_await Utils::GetRequestAsync(url);
    } catch (const Engine::Error&) {
        // Already logged. Should the name be taken after all, the scanner refuses the start.
        co_return std::nullopt;
    }
    if (!reply)
        co_return QStringList();

    const auto envelope = Common::Envelope::From(reply);
    if (!envelope || !envelope->Succeeded()) {
        LOG::LogErr("ProjectPreWorkDialog get project list failed ! url: " + url);
        co_return std::nullopt;
    }
    const auto list = DeviceProjectList::Read(envelope->data, DeviceProjectList::Need::Name);
    QStringList names;
    std::ranges::transform(list.projects, std::back_inserter(names), &Common::DeviceProject::name);
    co_return names;
}

} // namespace Quorvel::UI
