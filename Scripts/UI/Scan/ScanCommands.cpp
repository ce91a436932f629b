#include "Scripts/UI/Scan/ScanCommands.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/network/HttpClient.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Quorvel::UI {
namespace {

constexpr int NameTakenCode = -3;

/// Before v2.3 scans are started and stopped by GET, under other paths.
bool TakesPostedCommands() {
    return Settings::apiVersion >= Common::Version{2, 3};
}

QString StartUrl(const QString& projectName) {
    if (TakesPostedCommands())
        return DeviceApi::Url(DeviceApi::RecordStart);
    return DeviceApi::Url(DeviceApi::RecordRequestStart,
                          {{"project_name", projectName},
                           {"app_version", QCoreApplication::applicationVersion()},
                           {"user_id", "unknown"},
                           {"utc_time", QString::number(QDateTime::currentDateTimeUtc().time().second())}});
}

Engine::Task<Engine::HttpResponse> SendStop(bool isPosted) {
    const QString url = DeviceApi::Url(isPosted ? DeviceApi::RecordStop : DeviceApi::RecordRequestStop);
    const Engine::HttpRequest request{
        .method = isPosted ? "POST" : "GET", .url = url, .timeoutSeconds = Utils::DefaultTimeout, .sendOnce = true};
    Engine::HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
    if (!response.Succeeded())
        Utils::LogFailure(url, response.error);
    co_return response;
}

ScanCommands::StopReply ReplyTo(const Engine::HttpResponse& response) {
    using enum ScanCommands::StopReply::Kind;
    if (!response.Succeeded())
        return {Common::IsAway(response) ? Away : Refused, response.error};
    const auto envelope = Common::Envelope::From(Engine::ParseJsonObject(response.body).value_or(Engine::Json()));
    if (!envelope)
        return {Refused, "the reply is no envelope"};
    if (!envelope->Succeeded())
        return {Refused, Engine::Format("code={0}, msg={1}", envelope->code, envelope->msg)};
    return {Took, {}};
}

void ProposeName(InputDialog& dialog, const QString& loosePattern) {
    dialog.Reset();
    dialog.SetInputText(QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss"));
    dialog.SetInputFilter(loosePattern);
}

/// A name that fails goes back into the input without the blanks and dots at its ends.
bool AcceptName(InputDialog& dialog, QString name, const QString& strictPattern) {
    // Anchored, because the pattern's own $ would let a final line break pass.
    if (QRegularExpression(QRegularExpression::anchoredPattern(strictPattern)).match(name).hasMatch())
        return true;
    dialog.SetInputText(name.remove(QRegularExpression(R"(\A[. ]+|[. ]+\z)")));
    return false;
}

} // namespace

void ScanCommands::RequestRecord() {
    using enum Types::StateRecordType;
    const ScanState& state = _panel.State();
    if (state.IsScanning())
        _panel.StopRecord();
    else if (state.recordStatusCur == StateReady)
        OfferNewScan();
    else if (state.recordStatusCur == StateError)
        _panel.ShowToast(LocaleManager::tr("RecordStateError"));
    else
        _panel.ShowToast(LocaleManager::tr("RecordStateUnknow"));
}

void ScanCommands::StopRecord(StopCallback replied) {
    StartTask(Stop(std::move(replied)));
}

Engine::Task<> ScanCommands::Stop(StopCallback replied) {
    constexpr int NotFound = 404;
    constexpr int MethodNotAllowed = 405;
    const bool isPosted = TakesPostedCommands();
    Engine::HttpResponse response = co_await SendStop(isPosted);
    if (response.status == NotFound || response.status == MethodNotAllowed) {
        SystemMonitor::DoubtApiVersion();
        response = co_await SendStop(!isPosted);
    }
    if (replied)
        replied(ReplyTo(response));
}

void ScanCommands::OfferNewScan() {
    const ScanState& state = _panel.State();
    // A scanner that cannot read its battery reports 0.
    if (state.batteryAvailPercent >= 1 && state.batteryAvailPercent < _panel.thresholds.batteryThres2)
        _panel.ShowToast(LocaleManager::tr("剩余电量不足"));
    else if (state.diskAvailSize < ScanThresholds::Bytes(_panel.thresholds.diskThres2))
        _panel.ShowToast(LocaleManager::tr("剩余空间不足"));
    else
        OnPreWorkDialogProcess(LoosePattern, StrictPattern);
}

void ScanCommands::OnPreWorkDialogProcess(const QString& loosePattern, const QString& strictPattern) {
    ProjectPreWorkDialog& dialog = *_panel.projectPreWorkDialog;
    ProposeName(dialog, loosePattern);
    dialog.OnYes.AddListener(this,
                             [this, strictPattern](const auto& data) { OnPreWorkConfirmed(data, strictPattern); });
    dialog.TurnOn();
}

void ScanCommands::OnNameDialogProcess(const QString& loosePattern, const QString& strictPattern) {
    ProjectNameDialog& dialog = *_panel.projectNameDialog;
    ProposeName(dialog, loosePattern);
    dialog.OnYes.AddListener(this, [this, &dialog, strictPattern](const QString& name) {
        if (!AcceptName(dialog, name, strictPattern))
            return;
        RemindPlacement({Naming::Plain, name, Engine::ToCompactText({{"project_name", name}})});
        dialog.TurnOff();
    });
    dialog.TurnOn();
}

void ScanCommands::OnLinkLost() {
    _panel.RemindPlacementDialog->TurnOff();
    if (_panel.projectPreWorkDialog->CancelCheck())
        _panel.ShowToast(LocaleManager::tr("设备断连，请连接设备"));
}

void ScanCommands::OnPreWorkConfirmed(const ProjectPreWorkDialog::ProjPreWorkData& data, const QString& strictPattern) {
    const auto& resumer = data.scan_resumer;
    _panel.resumeStatus.isResumeScaning = resumer.enable;
    WorkingProjectMonitor::SetCurScanResumerBasedProjectName(resumer.enable ? resumer.based_project_name : QString());

    ProjectPreWorkDialog& dialog = *_panel.projectPreWorkDialog;
    const QString name = data.project_name.value_or("");
    dialog.CancelCheck();
    if (!AcceptName(dialog, name, strictPattern))
        return;
    // Without a link the reminder would close at once, and what the operator has entered would be gone.
    if (_panel.State().isConnectedCur)
        dialog.StartCheck(CheckForDuplicate({Naming::PreWork, name, data.ToJsonText()}));
    else
        _panel.ShowToast(LocaleManager::tr("设备断连，请连接设备"));
}

Engine::Task<> ScanCommands::CheckForDuplicate(Attempt attempt) {
    if (co_await ProjectPreWorkDialog::CheckSameName(attempt.projectName)) {
        _panel.ShowToast(LocaleManager::tr("存在同名项目"));
        co_return;
    }
    RemindPlacement(attempt);
    _panel.projectPreWorkDialog->TurnOff();
}

void ScanCommands::RemindPlacement(const Attempt& attempt) {
    ConfirmationDialog& reminder = *_panel.RemindPlacementDialog;
    reminder.Reset();
    reminder.OnYes.AddListener(this, [this, &reminder, attempt] {
        if (!CameraSettings::HasManualCapture())
            _panel.BtnCameraCaptureModeClicked();
        StartTask(Start(attempt));
        reminder.TurnOff();
    });
    reminder.TurnOn();
}

Engine::Task<> ScanCommands::Start(Attempt attempt) {
    const auto& status = SystemMonitor::systemInfo;
    LOG::LogWarn(Engine::Format("Api Version : {0}, WebApiVersion:{1}", Common::ToText(Settings::apiVersion),
                                Common::ToText(status ? status->webApiVersion : std::nullopt)));

    const QString url = StartUrl(attempt.projectName);
    auto call = TakesPostedCommands() ? Common::PostEnvelope(url, attempt.body)
                                      : Common::GetEnvelope(url, Utils::DefaultTimeout, Utils::Resend::Never);
    const auto reply = co_await call;

    _panel.RemindPlacementDialog->TurnOff();
    if (!reply) {
        if (attempt.naming == Naming::PreWork)
            _panel.ShowToast(url + " Execution Failed！");
    } else if (reply->Succeeded()) {
        LOG::Log(attempt.naming == Naming::PreWork ? "Start Record Reqeust Success !" : "请求录制成功");
    } else if (reply->code == NameTakenCode) {
        _panel.ShowToast(LocaleManager::tr("失败，该名称已被使用"));
    } else {
        _panel.ShowToast(Engine::Format("Failed, code={0}, msg={1}", reply->code, reply->msg));
    }
}

} // namespace Quorvel::UI
