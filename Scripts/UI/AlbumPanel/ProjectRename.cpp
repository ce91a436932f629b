#include "Scripts/UI/AlbumPanel/ProjectRename.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/UI/AlbumPanel/AlbumList.h"
#include "Scripts/UI/AlbumPanel/CommandOutcome.h"
#include "Scripts/UI/AlbumPanel/ProjectFolders.h"
#include "Scripts/UI/Dialog/ProjectNameDialog.h"
#include "Scripts/UI/Dialog/Toast.h"

#include <QDir>
#include <QRegularExpression>

namespace Quorvel::UI {
namespace {

constexpr auto TypingFilter = R"(\A[a-zA-Z0-9_\-. |\x{4e00}-\x{9fa5}]+\z)";

bool IsValidName(const QString& name) {
    static const QRegularExpression valid(R"(\A(?![. ])[a-zA-Z0-9\x{4e00}-\x{9fa5}_ \-.]+(?<![. ])\z)");
    return valid.match(name).hasMatch();
}

QString Trimmed(QString name) {
    static const QRegularExpression ends(R"(\A[. ]+|[. ]+\z)");
    return name.remove(ends);
}

QString LocalFolder(const QString& name) {
    return ProjectFolders::Local({.projectName = name, .localProject = true}).value();
}

} // namespace

void ProjectRename::Ask(const ProjectRef& project) {
    _dialog.Reset();
    _dialog.SetInputText(project->projectName);
    _dialog.SetInputFilter(TypingFilter);
    _dialog.OnYes.AddListener(this, [this, project](const QString& name) { OnYes(*project, name); });
    _dialog.TurnOn();
}

void ProjectRename::OnYes(const ProjectInfo& project, const QString& name) {
    if (!IsValidName(name)) {
        const QString trimmed = Trimmed(name);
        _dialog.SetInputText(trimmed);
        _dialog.SetMessage(IsValidName(trimmed) ? QString()
                                                : LocaleManager::tr("名称只能包含英文字母、数字、汉字、空格和 _ - ."));
        return;
    }

    // Not left to the scanner, whose refusal nobody would see and whose consent could cost the other project.
    if (project.localProject ? QFileInfo::exists(LocalFolder(name)) : _list.Contains(name))
        _dialog.SetMessage(LocaleManager::tr("失败，该名称已被使用"));
    else if (project.localProject)
        RenameOnPhone(project, name);
    else
        RenameOnDevice(project, name);
}

void ProjectRename::RenameOnPhone(const ProjectInfo& project, const QString& name) {
    const QString source = LocalFolder(project.projectName);
    if (!QDir().rename(source, LocalFolder(name))) {
        LOG::LogErr("Cannot move " + source + " to " + name);
        _dialog.SetMessage(LocaleManager::tr("重命名失败"));
        return;
    }
    _list.Refill();
    _dialog.TurnOff();
}

void ProjectRename::RenameOnDevice(const ProjectInfo& project, const QString& name) {
    const QString url =
        DeviceApi::Url(DeviceApi::ProjectRename, {{"old_name", project.projectName}, {"new_name", name}});
    const auto follow = [this, project, url](bool success, const Engine::Json& reply) {
        const auto outcome = CommandOutcome::Of(success, reply);
        if (outcome.IsDone()) {
            ProjectFolders::ForgetPicture(project);
        } else if (outcome.kind == CommandOutcome::Kind::Refused) {
            LOG::LogErr("Album rename refused ! url: " + url);
            _toast.ShowMessage(outcome.RefusalText(LocaleManager::tr("扫描仪拒绝重命名：{0}"),
                                                   LocaleManager::tr("扫描仪拒绝重命名此项目")),
                               CommandOutcome::MessageSeconds);
        } else {
            _toast.ShowMessage(LocaleManager::tr("扫描仪没有回答，不知是否已重命名"), CommandOutcome::MessageSeconds);
        }
        // Whatever happened, the list shows the names that the scanner has now.
        _list.RefillIfOnDevice();
    };
    Utils::FastGet(url, {}, Guard(follow), Utils::DefaultTimeout, Utils::Resend::Never);
    _dialog.TurnOff();
}

} // namespace Quorvel::UI
