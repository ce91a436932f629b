/*
 * Fills the album's records from the phone's folders or from the scanner's reply, sorts them, and
 * shows them through the scroller. The phone's list is ready when Refill returns, while the
 * scanner's arrives later in a callback, with the three notices telling how that went. Changes of
 * marks, whether from a row or from ToggleAllAlbumCells, end in OnSelectionChanged.
 */
#include "Scripts/UI/AlbumPanel/AlbumList.h"

#include "Scripts/Common/DeviceProjectList.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Dialog/Toast.h"

#include <QDateTime>

namespace Quorvel::UI {
namespace {

std::uint64_t CreationTime(const QFileInfo& folder) {
    // Not every file system records it.
    const QDateTime time = folder.birthTime().isValid() ? folder.birthTime() : folder.lastModified();
    // A time before 1970 is negative and would become a huge number in the unsigned type, so it
    // counts as 0.
    return static_cast<std::uint64_t>(std::max<qint64>(time.toSecsSinceEpoch(), 0));
}

} // namespace

void AlbumList::Refill() {
    // Counted for the phone's storage too, so that a scanner's reply still on its way is dropped
    // after a switch to the phone.
    ++_refills;
    waiting.SetActive(false);
    unavailable.SetActive(false);
    incomplete.SetActive(false);
    if (Settings::storageType == Types::StorageType::Local)
        UpdateLocalProjects();
    else if (Settings::storageType == Types::StorageType::Device)
        UpdateDeviceProjects();
}

void AlbumList::RefillIfOnDevice() {
    if (Settings::storageType == Types::StorageType::Device)
        Refill();
}

void AlbumList::Reload() {
    // The name decides between equal times, so two projects created in the same second keep their
    // order from one reload to the next.
    const auto age = [](const ProjectRef& project) { return std::tie(project->createTime, project->projectName); };
    if (Settings::sortMethod == Types::SortMethod::ByCreateTimeDescending)
        std::ranges::sort(Records(), std::ranges::greater(), age);
    else
        std::ranges::sort(Records(), std::ranges::less(), age);
    albumRecyclableScroller.Reload();
    OnSelectionChanged.Invoke();
}

bool AlbumList::Contains(const QString& projectName) const {
    return std::ranges::any_of(Records(),
                               [&](const ProjectRef& project) { return project->projectName == projectName; });
}

ProjectRefs AlbumList::GetAlbumCellCheckedList() const {
    ProjectRefs checked;
    std::ranges::copy_if(Records(), std::back_inserter(checked), &ProjectInfo::isChecked);
    return checked;
}

void AlbumList::ToggleAllAlbumCells(bool on) {
    for (const ProjectRef& project : Records()) {
        // The mark is set before the row is turned, so the row sees nothing new to report and the
        // event below is raised once for the whole list. A record that no row has shown yet has no
        // Turn, and takes its mark to the row in ConfigureCell.
        project->isChecked = on;
        if (project->Turn)
            project->Turn(on);
    }
    OnSelectionChanged.Invoke();
}

void AlbumList::UpdateLocalProjects() {
    Records().clear();
    for (const QFileInfo& folder : Utils::GetDirList(Settings::localProjectDirPath)) {
        Add({.projectName = folder.fileName(),
             .projectSize = Utils::GetDirSize(folder.filePath()),
             .createTime = CreationTime(folder),
             .localProject = true});
    }
    Reload();
}

void AlbumList::UpdateDeviceProjects() {
    Records().clear();
    // Empties the view and the selection at once, so that no project of the former list can be
    // marked while the reply is awaited.
    Reload();
    if (Settings::serverIP.isEmpty()) {
        unavailable.SetActive(true);
        return;
    }

    waiting.SetActive(true);
    const QString url = DeviceApi::Url(DeviceApi::ProjectList);
    Utils::FastGet(url, {}, Guard([this, url, refill = _refills](bool success, const Engine::Json& reply) {
                       // If refill 4 is still unanswered when refill 5 starts, its reply finds 4
                       // != 5 and leaves. Otherwise its projects would be added to those of refill
                       // 5, and its outcome would switch the notices.
                       if (refill != _refills)
                           return;
                       // A request that fails only shows the `unavailable` notice. One that
                       // succeeds with a reply that cannot be read also gets a toast.
                       const bool isRead = success && ReadDeviceProjects(url, reply);
                       if (success && !isRead)
                           _toast.ShowMessage(LocaleManager::tr("刷新失败"), 2);
                       unavailable.SetActive(!isRead);
                       waiting.SetActive(false);
                   }));
}

bool AlbumList::ReadDeviceProjects(const QString& url, const Engine::Json& reply) {
    const auto envelope = Common::Envelope::From(reply);
    if (!envelope || !envelope->Succeeded()) {
        LOG::LogErr("Album get project list failed ! url: " + url);
        return false;
    }

    LOG::Log("Album get project list success !");
    // The project that the current status names is marked as on record, which gives its row a
    // different placeholder.
    const QString recorded = SystemMonitor::systemInfo ? SystemMonitor::systemInfo->record.projectName : QString();
    const auto list = Common::DeviceProjectList::Read(envelope->data);
    for (const Common::DeviceProject& project : list.projects) {
        LOG::Log("project_name=" + project.name);
        Add({.projectName = project.name,
             .projectSize = project.size,
             .createTime = project.createTime,
             .isOnRecord = project.name == recorded});
    }
    Reload();
    if (list.unreadable > 0) {
        incomplete.SetText(
            Engine::Format(LocaleManager::tr("扫描仪上另有 {0} 个项目无法读取，未列出"), list.unreadable));
        incomplete.SetActive(true);
    }
    // Projects that could not be read are already announced by `incomplete`, so such a list still
    // counts as read. A list that is not complete and has no unreadable projects to account for it
    // counts as failed, though the projects it did give stay listed.
    return list.isComplete || list.unreadable > 0;
}

void AlbumList::Add(ProjectInfo project) {
    // The row calls this after it has written a changed mark to the record, so listeners that ask
    // for the checked list already find the change.
    project.callback = Guard([this] { OnSelectionChanged.Invoke(); });
    Records().push_back(std::make_shared<ProjectInfo>(std::move(project)));
}

} // namespace Quorvel::UI
