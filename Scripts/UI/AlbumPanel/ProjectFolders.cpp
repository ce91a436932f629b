#include "Scripts/UI/AlbumPanel/ProjectFolders.h"

#include "Scripts/Common/JsonToken.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Settings.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <QDir>
#include <QUuid>

namespace Quorvel::UI::ProjectFolders {
namespace {

constexpr auto AsidePrefix = ".deleted-";
/// Hidden, so that no listing of the copy's files shows it.
constexpr auto OriginName = "/.origin.json";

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

bool IsCopyOf(const QString& folder, const ProjectInfo& project) {
    if (project.localProject)
        return false;
    const auto origin = Engine::ParseJsonObject(Engine::ReadFile(folder + OriginName).value_or(QByteArray()));
    const Common::JsonToken token(origin);
    return token["project_name"].As<QString>() == project.projectName &&
           token["create_time"].As<std::uint64_t>() == project.createTime;
}

void RecordOrigin(const QString& folder, const ProjectInfo& project) {
    const QString path = folder + OriginName;
    try {
        if (project.localProject)
            QFile::remove(path);
        else
            Engine::WritePrivateFile(path, Engine::ToCompactText({{"project_name", project.projectName.toStdString()},
                                                                  {"create_time", project.createTime}})
                                               .toUtf8());
    } catch (const Engine::Error& error) {
        // The copy is whole; it will only be asked about before it is replaced.
        LOG::LogErr(QString("Cannot record where ") + folder + " came from: " + error.what());
    }
}

void ForgetPicture(const ProjectInfo& project) {
    if (const auto cache = Under(Settings::deviceProjectDirPath, project); cache && QFileInfo::exists(*cache))
        Remove(*cache);
}

} // namespace Quorvel::UI::ProjectFolders
