#include "Scripts/UI/AlbumPanel/ProjectFolders.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Settings.h"

#include <QDir>
#include <QUuid>

namespace Quorvel::UI::ProjectFolders {
namespace {

constexpr auto AsidePrefix = ".deleted-";

/// A link goes without what it points to.
bool Discard(const QString& path) {
    return QFileInfo(path).isSymLink() ? QFile::remove(path) : QDir(path).removeRecursively();
}

std::optional<QString> Under(const QString& root, const ProjectInfo& project) {
    // A local project's name was read from its folder.
    if (!project.localProject && !Utils::IsPlainPathComponent(project.projectName))
        return std::nullopt;
    return root + '/' + project.projectName;
}

} // namespace

std::optional<QString> Local(const ProjectInfo& project) {
    return Under(Settings::localProjectDirPath, project);
}

std::optional<QString> OfPicture(const ProjectInfo& project) {
    return project.localProject ? Local(project) : Under(Settings::deviceProjectDirPath, project);
}

bool Remove(const QString& folder) {
    // Moved aside in one step first, so that a deletion that stops halfway leaves no half of a project.
    const QString aside = Settings::saveDirPath + '/' + AsidePrefix + QUuid::createUuid().toString(QUuid::Id128);
    if (!QDir().rename(folder, aside)) {
        LOG::LogErr("Cannot delete " + folder);
        return false;
    }
    if (!Discard(aside))
        LOG::LogErr("Some of " + folder + " is left in " + aside);
    return true;
}

void RemoveAbandoned() {
    const QDir saveDir(Settings::saveDirPath);
    const auto filter = QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& aside : saveDir.entryInfoList({AsidePrefix + QString('*')}, filter)) {
        if (!Discard(aside.filePath()))
            LOG::LogErr("Cannot remove " + aside.filePath());
    }
}

void ForgetPicture(const ProjectInfo& project) {
    if (const auto cache = Under(Settings::deviceProjectDirPath, project); cache && QFileInfo::exists(*cache))
        Remove(*cache);
}

} // namespace Quorvel::UI::ProjectFolders
