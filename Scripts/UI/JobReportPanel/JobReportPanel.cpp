/*
 * Fetches a project's report from the device and writes it into the panel's texts. Two paths lead
 * to SetPanelView. OpenPanel downloads the working project's metadata.yaml and hands the reply to
 * OnReply, which also sets the window. PostDownloadYaml awaits a request of its own and leaves the
 * window as it is. Failures on the first path reach the log and a toast through ReportFailure,
 * those on the second just the log.
 */
#include "Scripts/UI/JobReportPanel/JobReportPanel.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "engine/core/RichText.h"
#include "engine/network/HttpClient.h"

namespace Quorvel::UI {
namespace {

constexpr auto Separator = ":  ";
constexpr auto UnreadableReport = "get reportInfo success, but deserialize reportInfo failed !";

// Both fetches build their address here, so they ask the same endpoint and differ in the project
// and the file.
QString FileUrl(const QString& projectName, const QString& fileName) {
    return DeviceApi::Url(DeviceApi::ProjectFile, {{"project_name", projectName}, {"filepath", fileName}});
}

} // namespace

void JobReportPanel::OnStart() {
    btn_back.OnClick.AddListener(this, [this] { OnBtnBack(); });
}

void JobReportPanel::OpenPanel() {
    // Without a device address there is nothing to ask, so the call ends with no toast and the
    // window stays as it was.
    if (Settings::serverIP.isEmpty())
        return;
    const QString url = FileUrl(WorkingProjectMonitor::CurWorkingProjectName(), "metadata.yaml");
    // The callback holds its own copy of the address, because the reply may come after OpenPanel
    // has returned.
    const Utils::ResponseCallback onFinished =
        Guard([this, url](bool success, const Engine::HttpResponse& response, const Utils::DownloadHandler&) {
            if (success)
                OnReply(url, response.body);
            else
                ReportFailure("fail, Post is failed !  url=" + url);
        });
    Utils::DownloadFile(url, "Post", onFinished);
}

void JobReportPanel::OnReply(const QString& url, const QByteArray& body) {
    Engine::LogStream::Info(Engine::RichText::Literal(QString::fromUtf8(body)));
    // The body is tried as an envelope first, since that is the form in which the device tells of
    // a refusal. A report is the bare file, and is parsed only when the body is no envelope.
    if (const auto envelope = Common::Envelope::Parse(body)) {
        if (!envelope->Succeeded())
            ReportFailure(Engine::Format("fail, url={0}\nrespone code={1}\nrespone msg: {2}", url, envelope->code,
                                         envelope->msg));
    } else if (const auto report = JobReportInfo::Parse(body)) {
        // The texts are filled before the window is set, so the panel does not open with the
        // values of an earlier report.
        SetPanelView(*report);
        // A slow reply must not open over another screen.
        window.SetOn(recordPanel->IsOn());
    } else {
        ReportFailure(UnreadableReport);
    }
}

// The log line carries the details, while the operator sees the same short message whatever the
// cause.
void JobReportPanel::ReportFailure(const QString& logLine) const {
    LOG::LogErr(logLine);
    Toast2->ShowMessage(LocaleManager::tr("获取作业报告失败"), 2);
}

void JobReportPanel::SetPanelView(const JobReportInfo& jobReportInfo) {
    const QString baseProject = WorkingProjectMonitor::CurScanResumerBasedProjectName();
    // An empty name means that the scan continues no other project, and then the whole line is
    // hidden, label included.
    text_coninueScan.SetActive(!baseProject.isEmpty());
    // This text carries colour markup, so the name goes through Literal and a "<" in it is shown
    // as a character.
    text_coninueScan.SetRichText(LocaleManager::tr("断点续扫") + Separator + "<color=B2B2B2FF>" +
                                 Engine::RichText::Literal(baseProject) + "</color>");

    const auto& project = jobReportInfo.project;
    text_projectName.SetText(LocaleManager::tr("Project Name") + Separator +
                             WorkingProjectMonitor::CurWorkingProjectName());
    text_startTime.SetText(LocaleManager::tr("开始时间") + Separator + project.start_time);
    text_jobDuration.SetText(LocaleManager::tr("持续时间") + Separator + project.duration);
    text_projectSize.SetText(LocaleManager::tr("项目大小") + Separator + project.size);
    // The image count is a number and needs converting; the report's other values shown here are
    // strings already and are joined on unchanged.
    text_textureCount.SetText(LocaleManager::tr("图片数量") + Separator + QString::number(project.image_num));
    text_jobDistance.SetText(LocaleManager::tr("作业距离") + Separator + project.distance);
    text_fixResultRadius.SetText(LocaleManager::tr("固定解比例") + Separator + project.rtk_fixed_ratio);
}

// Of the three panels, just the record panel is left on.
void JobReportPanel::OnBtnBack() {
    TurnOff();
    loginPanel->TurnOff();
    recordPanel->TurnOn();
}

// The strings are taken by value, so the coroutine keeps its own copies however long it is
// suspended.
Engine::Task<> JobReportPanel::PostDownloadYaml(QString projectName, QString fileName) {
    const Engine::HttpRequest request{
        .method = "POST",
        .url = FileUrl(projectName, fileName),
        .headers = {{"Content-Type", "application/json"}, {"accept", "application/json"}},
        .timeoutSeconds = 10,
    };
    const auto response = co_await Engine::HttpClient::Current().Fetch(request);
    // A timeout is a failed response too, so it is tested before the general failure to get its
    // own message.
    if (response.failure == Engine::HttpFailure::Timeout) {
        LOG::LogErr("请求作业报告信息失败，请求超时！");
    } else if (!response.Succeeded()) {
        LOG::LogErr("请求作业报告信息失败, 信息为：" + response.error);
    } else if (const auto report = JobReportInfo::Parse(response.body)) {
        const auto& project = report->project;
        LOG::Log("start_time: " + project.start_time + " , duration: " + project.duration +
                 " , distance: " + project.distance);
        SetPanelView(*report);
    } else {
        LOG::LogErr(UnreadableReport);
    }
}

} // namespace Quorvel::UI
