/*
 * Connects the album's buttons to the actions on marked projects. The list reports each change of
 * marks, and the panel then sets which buttons can be pressed. A press copies the marked records,
 * clears the marks and hands the records on to the download, replay, rename or delete. Choices of
 * storage and order are written to Settings first, because the list reads them from there when it
 * refills or sorts.
 */
#include "Scripts/UI/AlbumPanel/AlbumPanel.h"

#include "Scripts/Settings.h"
#include "Scripts/UI/AlbumPanel/ProjectFolders.h"
#include "Scripts/UI/AlbumPanel/StorageLine.h"
#include "engine/tasks/Waits.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

AlbumPanel::AlbumPanel(const AlbumLinks& links) : _links(links) {
    list.OnSelectionChanged.AddListener(this, [this] { OnAlbumCellToggleChanged(); });
    // Shows the line as soon as the window opens, as the timer's next turn may be 0.2 s away.
    links.window.OnTurnedOn.AddListener(this, [this] { ShowStorageInfo(); });
    // The list is still empty, so this starts all four buttons disabled.
    OnAlbumCellToggleChanged();
}

void AlbumPanel::SetStorageType(Types::StorageType storageType) {
    Settings::storageType = storageType;
    list.Refill();
}

void AlbumPanel::SetStorageType(const QString& name) {
    if (const auto storageType = Common::ParseEnum<Types::StorageType>(name))
        SetStorageType(*storageType);
}

void AlbumPanel::SetSortMethod(Types::SortMethod sortMethod) {
    Settings::sortMethod = sortMethod;
    list.Reload();
}

void AlbumPanel::SetSortMethod(const QString& name) {
    if (const auto sortMethod = Common::ParseEnum<Types::SortMethod>(name))
        SetSortMethod(*sortMethod);
}

void AlbumPanel::OnBtnExit() {
    // The flag serves one exit and is cleared by it, so the exit after that leads home again.
    if (std::exchange(exitToRecordPanel, false)) {
        _links.RecordReplayPanel.TurnOn();
        _links.recordPanel.TurnOn();
    } else {
        _links.loginPanel.TurnOn();
    }
}

void AlbumPanel::OnStart() {
    ProjectFolders::RemoveAbandoned();
    StartTask(TimerStorageInfo());
}

void AlbumPanel::OnBtnDownloadClicked() {
    // Checked before the selection is taken, so a refused download leaves the marks as they were.
    if (_links.RefuseWhileWorking())
        return;
    if (const ProjectRef project = TakeOnlySelected())
        _actions.Download(*project);
}

void AlbumPanel::OnBtnReplayClicked() {
    if (_links.RefuseWhileBusy())
        return;
    if (const ProjectRef project = TakeOnlySelected())
        _actions.Replay(*project);
}

void AlbumPanel::OnBtnRenameClicked() {
    if (const ProjectRef project = TakeOnlySelected())
        _rename.Ask(project);
}

void AlbumPanel::OnBtnDeleteClicked() {
    OnBtnDeleteClicked(list.GetAlbumCellCheckedList());
}

void AlbumPanel::OnBtnDeleteClicked(const ProjectRefs& projects) {
    // The first project speaks for all, as a list holds projects of one storage only. The
    // emptiness check has to come before front(). Deleting on the phone does not depend on what
    // the scanner is doing.
    if (projects.empty() || (!projects.front()->localProject && _links.RefuseWhileWorking()))
        return;
    list.ToggleAllAlbumCells(false);
    _actions.Delete(projects);
}

Engine::Task<> AlbumPanel::TimerStorageInfo() {
    for (;;) {
        if (_links.window.IsOn())
            ShowStorageInfo();
        // Awaited whether the window is on or not, as the loop would otherwise never give up
        // control while the window is off.
        co_await Engine::Seconds(0.2);
    }
}

void AlbumPanel::ShowStorageInfo() {
    TextStorageInfo.SetRichText(StorageLine(textHighlightColor));
}

void AlbumPanel::OnAlbumCellToggleChanged() {
    // Download, replay and rename take exactly one project, and delete takes one or more. With two
    // marked, only delete can be pressed.
    const std::size_t count = list.GetAlbumCellCheckedList().size();
    for (Engine::ButtonWidget* button : {&BtnDownload, &BtnReplay, &BtnRename})
        button->SetInteractable(count == 1);
    BtnDelete.SetInteractable(count >= 1);
}

ProjectRefs AlbumPanel::TakeSelection() {
    // The copy has to be made before the marks are cleared. It shares the records, so they live on
    // even if the list is refilled.
    ProjectRefs projects = list.GetAlbumCellCheckedList();
    list.ToggleAllAlbumCells(false);
    return projects;
}

ProjectRef AlbumPanel::TakeOnlySelected() {
    const ProjectRefs projects = TakeSelection();
    return projects.size() == 1 ? projects.front() : nullptr;
}

} // namespace Quorvel::UI
