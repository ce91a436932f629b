/*
 * Carries out downloads, replays and deletes for the album. A download finds the project's folder
 * on the phone, asks before it replaces a copy of doubtful origin, fetches the cloud behind the
 * progress dialog, and records where the copy came from. A replay plays the phone's copy if it
 * fits the project, and otherwise goes through the same download with playing as its last step.
 * Deleting works on the phone's folders directly, or sends the scanner one request per project and
 * reports once, after the last reply.
 */
#include "Scripts/UI/AlbumPanel/ProjectActions.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Render3D/CloudRender/CloudRender.h"
#include "Scripts/Render3D/CloudRender/PcdReader.h"
#include "Scripts/Render3D/OdomRender.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/AlbumPanel/AlbumList.h"
#include "Scripts/UI/AlbumPanel/CommandOutcome.h"
#include "Scripts/UI/AlbumPanel/ProjectFolders.h"
#include "Scripts/UI/AlbumPanel/ProjectPreview.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "Scripts/UI/Dialog/Toast.h"

#include <QDir>

namespace Quorvel::UI {
namespace {

/// Every PCD header ends in a DATA line. No envelope, error page or empty reply has one.
bool IsCloud(const Engine::HttpHeaders& /*headers*/, const QByteArray& head) {
    // The line break before the word keeps out a mention in the middle of a line, such as "# DATA
    // ". The first test covers a head that begins with the line itself.
    return head.startsWith("DATA ") || head.contains("\nDATA ");
}

} // namespace

void ProjectActions::Download(const ProjectInfo& project) {
    const auto folder = ProjectFolders::Local(project);
    if (!folder) {
        // Opened only so that FinishDownload has a dialog in which to show the failure.
        OpenProgress();
        LOG::LogErr("No folder can have the name of the project " + project.projectName);
        return FinishDownload(false);
    }
    AskToReplace(project, *folder, {});
}

void ProjectActions::AskToReplace(const ProjectInfo& project, const QString& folder, std::function<void()> then) {
    // A folder that exists but is empty holds nothing to lose, so it is filled without a question.
    const bool holdsCopy = QFileInfo::exists(folder) && !QDir(folder).isEmpty();
    if (!holdsCopy || ProjectFolders::IsCopyOf(folder, project))
        return Fetch(project, folder, std::move(then));

    ConfirmationDialog& dialog = _links.ReplaceDialog;
    dialog.Reset();
    dialog.SetTitle(LocaleManager::tr("替换手机上的副本？"));
    dialog.SetMessage(
        Engine::Format(LocaleManager::tr("手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。"),
                       project.projectName.simplified()));
    dialog.SetBtnYesText(LocaleManager::tr("替换"));
    dialog.OnNo.AddListener(this, [&dialog] { dialog.TurnOff(); });
    // The project and the folder are captured by value, because the question may stand for long
    // and the list may drop the record meanwhile.
    dialog.OnYes.AddListener(this, [this, &dialog, project, folder, then = std::move(then)] {
        dialog.TurnOff();
        Fetch(project, folder, then);
    });
    dialog.TurnOn();
}

void ProjectActions::Fetch(const ProjectInfo& project, const QString& folder, std::function<void()> then) {
    OpenProgress();
    // Has to be read before the folder is created, as it would be false ever after. A failed
    // download then removes only a folder that it made itself, and rmdir leaves one that is not
    // empty.
    const bool isNew = !QFileInfo::exists(folder);
    if (!Utils::SafeCreateDirectory(folder))
        return FinishDownload(false);

    const auto finish = [this, isNew, project, folder, then = std::move(then)](bool success) {
        if (!success && isNew)
            QDir().rmdir(folder);
        // The origin is recorded first, so that the list refilled by FinishDownload and the replay
        // in `then` find the copy with its origin in place.
        if (success)
            KeepOrigin(project, folder);
        FinishDownload(success);
        // After a failure `then` is not run and the dialog stays up with its message.
        if (success && then) {
            _links.progressDialog.TurnOff();
            then();
        }
    };
    Utils::DownloadFile(ProjectPreview::CloudUrl(project.projectName), folder + '/' + ProjectPreview::CloudName, "POST",
                        Guard(finish), Guard([this](int percent) { ShowProgress(percent); }), IsCloud,
                        Render3D::HoldsDeclaredPoints);
}

/// The copy is now of this project, and so may show only its picture.
void ProjectActions::KeepOrigin(const ProjectInfo& project, const QString& folder) {
    const QString picture = folder + '/' + ProjectPreview::PictureName;
    // Has to be asked before RecordOrigin, after which the folder counts as this project's and a
    // picture left from another would stay.
    if (!ProjectFolders::IsCopyOf(folder, project))
        QFile::remove(picture);
    ProjectFolders::RecordOrigin(folder, project);
    // Reuses the picture that the album's row has already fetched, and does not overwrite one that
    // is there. The format is named, so it does not depend on the file name's suffix.
    if (!project.localProject && !project.texture.isNull() && !QFileInfo::exists(picture))
        project.texture.save(picture, "jpeg");
}

void ProjectActions::OpenProgress() {
    ProgressDialog& dialog = _links.progressDialog;
    dialog.SetTitle(LocaleManager::tr("数据下载"));
    dialog.SetTextProgressTitle(LocaleManager::tr("下载进度"));
    dialog.SetNote(LocaleManager::tr("数据下载过程中请勿关闭软件"));
    // Only FinishDownload enables the button again, so every path that opens the dialog has to end
    // there, or the operator could not leave it.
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
    // Three cases need no download: no folder can have the name, the project is the phone's own,
    // or the copy is known to be of this project. In the first, Play gets an empty path and
    // reports the missing file.
    if (!folder || project.localProject || ProjectFolders::IsCopyOf(*folder, project))
        return Play(folder.value_or(QString()));
    // Only the download needs the scanner to be done with its work, so a copy on the phone can be
    // played while a scan is being saved. The folder is copied into the callback, which runs after
    // this method has returned.
    if (!_links.RefuseWhileWorking())
        AskToReplace(project, *folder, [this, folder = *folder] { Play(folder); });
}

void ProjectActions::Play(const QString& folder) {
    // If the folder holds several clouds, only the first in the list is played.
    const QFileInfoList clouds = folder.isEmpty() ? QFileInfoList() : Utils::GetFileList(folder, "*.pcd");
    if (clouds.isEmpty())
        return _links.toast.ShowMessage(LocaleManager::tr("文件缺失"), 2);

    _links.odomRender.Reset();
    _links.cloudRender.Reset();
    // Set after the resets and before the panels turn on, so whatever starts with them finds the
    // new cloud's path.
    _links.cloudRender.filePath = clouds.first().absoluteFilePath();
    Settings::viewMode = Types::ViewMode::FV;
    _links.RecordReplayPanel.TurnOn();
    _links.ReplayPanel.TurnOn();

    QFile file(_links.cloudRender.filePath);
    // Only a warning, as the replay has been set up by now. A file that declares 1000 points and
    // holds 800 is named with both numbers. One that cannot be opened or counted gets no toast
    // here.
    const auto records = file.open(QIODevice::ReadOnly) ? Render3D::CountPcdRecords(file) : std::nullopt;
    if (records && records->IsShort()) {
        _links.toast.ShowMessage(Engine::Format(LocaleManager::tr("此点云不完整：文件只有 {0} 个点，应有 {1} 个"),
                                                records->held, *records->declared),
                                 CommandOutcome::MessageSeconds);
    }
}

void ProjectActions::Delete(const ProjectRefs& projects) {
    // Needs at least one project, which the panel makes sure of. The first decides for all, as
    // they come from one storage.
    if (projects.front()->localProject)
        DeleteOnPhone(projects);
    else
        DeleteOnDevice(projects);
    _list.Reload();
}

void ProjectActions::DeleteOnPhone(const ProjectRefs& projects) {
    for (const ProjectRef& project : projects) {
        // The first failure ends the loop. Folders removed before it stay removed, and the refill
        // below shows what is left.
        if (!ProjectFolders::Remove(ProjectFolders::Local(*project).value())) {
            _links.toast.ShowMessage(LocaleManager::tr("删除失败！"), 2);
            break;
        }
    }
    _list.Refill();
}

void ProjectActions::DeleteOnDevice(const ProjectRefs& projects) {
    // Shared by the callbacks of all requests, and set to the full count before the first is sent.
    // With three projects it goes 3, 2, 1, 0, so FinishDelete runs once, whatever the order of the
    // replies.
    const auto tally = std::make_shared<DeleteTally>(DeleteTally{.unanswered = projects.size()});
    for (const ProjectRef& project : projects) {
        const auto count = [this, project, tally](bool success, const Engine::Json& reply) {
            const auto outcome = CommandOutcome::Of(success, reply);
            // Done for every outcome, as an unanswered delete may have been carried out. A picture
            // kept here could later be shown for another project of the same name.
            ProjectFolders::ForgetPicture(*project);
            if (outcome.kind == CommandOutcome::Kind::Refused) {
                ++tally->refused;
                // The toast has room for one reason, so the last refusal's replaces those before
                // it, even if it gives none.
                tally->reason = outcome.reason;
            } else if (outcome.kind == CommandOutcome::Kind::Unknown) {
                ++tally->unknown;
            }
            if (--tally->unanswered == 0)
                FinishDelete(*tally);
        };
        // Never sent again by itself: a second request could be refused because the first had
        // already deleted the project, and a success would be reported as a refusal.
        Utils::FastGet(DeviceApi::Url(DeviceApi::ProjectDelete, {{"project_name", project->projectName}}), {},
                       Guard(count), Utils::DefaultTimeout, Utils::Resend::Never);
    }
}

// Successes are not mentioned. Of five projects with three deleted, one refused and one
// unanswered, the toast has two lines, and with all five deleted there is no toast.
void ProjectActions::FinishDelete(const DeleteTally& tally) {
    QStringList lines;
    if (tally.refused > 0) {
        lines += tally.reason.isEmpty()
                     ? Engine::Format(LocaleManager::tr("扫描仪拒绝删除 {0} 个项目"), tally.refused)
                     : Engine::Format(LocaleManager::tr("扫描仪拒绝删除 {0} 个项目：{1}"), tally.refused, tally.reason);
    }
    if (tally.unknown > 0)
        lines += Engine::Format(LocaleManager::tr("扫描仪没有回答，不知 {0} 个项目是否已删除"), tally.unknown);
    if (!lines.isEmpty())
        _links.toast.ShowMessage(lines.join('\n'), CommandOutcome::MessageSeconds);
    // Whatever the replies say, the new list shows what is left.
    _list.RefillIfOnDevice();
}

} // namespace Quorvel::UI
