#include "Scripts/UI/AlbumPanel/ProjectActions.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Render3D/CloudRender/CloudRender.h"
#include "Scripts/Render3D/OdomRender.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/AlbumPanel/AlbumList.h"
#include "Scripts/UI/AlbumPanel/ProjectFolders.h"
#include "Scripts/UI/AlbumPanel/ProjectPreview.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "Scripts/UI/Dialog/Toast.h"

#include <QDir>

namespace Quorvel::UI {
namespace {

/// Every PCD header ends in a DATA line. No envelope, error page or empty reply has one.
bool IsCloud(const Engine::HttpHeaders& /*headers*/, const QByteArray& head) {
    return head.startsWith("DATA ") || head.contains("\nDATA ");
}

} // namespace

void ProjectActions::Download(const ProjectInfo& project) {
    OpenProgress();
    const auto folder = ProjectFolders::Local(project);
    if (!folder) {
        LOG::LogErr("No folder can have the name of the project " + project.projectName);
        return FinishDownload(false);
    }
    const bool isNew = !QFileInfo::exists(*folder);
    if (!Utils::SafeCreateDirectory(*folder))
        return FinishDownload(false);

    const auto finish = [this, isNew, folder = *folder](bool success) {
        if (!success && isNew)
            QDir().rmdir(folder);
        FinishDownload(success);
    };
    Utils::DownloadFile(ProjectPreview::CloudUrl(project.projectName), *folder + '/' + ProjectPreview::CloudName,
                        "POST", Guard(finish), Guard([this](int percent) { ShowProgress(percent); }), IsCloud);
}

void ProjectActions::OpenProgress() {
    ProgressDialog& dialog = _links.progressDialog;
    dialog.SetTitle(LocaleManager::tr("数据下载"));
    dialog.SetTextProgressTitle(LocaleManager::tr("下载进度"));
    dialog.SetNote(LocaleManager::tr("数据下载过程中请勿关闭软件"));
    dialog.SetBtnExitEnabled(false);
    ShowProgress(0);
    dialog.TurnOn();
}

void ProjectActions::ShowProgress(int percent) {
    _links.progressDialog.SetProgress(static_cast<float>(percent));
    _links.progressDialog.SetTextProgress(Engine::Format("{0}%", percent));
}

void ProjectActions::FinishDownload(bool success) {
    ProgressDialog& dialog = _links.progressDialog;
    dialog.SetBtnExitEnabled(true);
    if (!success)
        return dialog.SetFailure(LocaleManager::tr("下载失败"));
    dialog.SetTextProgress(LocaleManager::tr("下载完成"));
    dialog.SetProgress(100);
    // A local project has just changed its size.
    if (Settings::storageType == Types::StorageType::Local)
        _list.Refill();
    else
        _list.Reload();
}

void ProjectActions::Replay(const ProjectInfo& project) {
    const auto folder = ProjectFolders::Local(project);
    const QFileInfoList clouds = folder ? Utils::GetFileList(*folder, "*.pcd") : QFileInfoList();
    if (clouds.isEmpty())
        return _links.toast.ShowMessage(LocaleManager::tr("文件缺失"), 2);

    _links.odomRender.Reset();
    _links.cloudRender.Reset();
    _links.cloudRender.filePath = clouds.first().absoluteFilePath();
    Settings::viewMode = Types::ViewMode::FV;
    _links.RecordReplayPanel.TurnOn();
    _links.ReplayPanel.TurnOn();
}

void ProjectActions::Delete(const ProjectRefs& projects) {
    if (projects.front()->localProject)
        DeleteOnPhone(projects);
    else
        DeleteOnDevice(projects);
    _list.Reload();
}

void ProjectActions::DeleteOnPhone(const ProjectRefs& projects) {
    for (const ProjectRef& project : projects) {
        if (!ProjectFolders::Remove(ProjectFolders::Local(*project).value())) {
            _links.toast.ShowMessage(LocaleManager::tr("删除失败！"), 2);
            break;
        }
    }
    _list.Refill();
}

void ProjectActions::DeleteOnDevice(const ProjectRefs& projects) {
    const auto unanswered = std::make_shared<std::size_t>(projects.size());
    for (const ProjectRef& project : projects) {
        // Whatever the replies say, the new list shows what is left.
        const auto count = [this, project, unanswered](bool /*success*/, const Engine::Json& /*reply*/) {
            ProjectFolders::ForgetPicture(*project);
            if (--*unanswered == 0)
                _list.RefillIfOnDevice();
        };
        Utils::FastGet(DeviceApi::Url(DeviceApi::ProjectDelete, {{"project_name", project->projectName}}), {},
                       Guard(count), Utils::DefaultTimeout, Utils::Resend::Never);
    }
}

} // namespace Quorvel::UI
