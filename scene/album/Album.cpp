/*
 * Builds the album's dialogs, replay and panel, then turns clicks, tabs and window events into
 * calls on the panel. The panel does the work on the projects; this code keeps the tabs and the
 * sort toggle in line with Settings and asks the delete question itself. Turning the album window
 * on loads the list, unless the operator is coming back from a replay. Each listener added here
 * names the panel as its owner, so the panel must exist before the Bind methods run.
 */
#include "scene/album/Album.h"

#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "scene/Windows.h"
#include "scene/dialogs/SharedDialogs.h"
#include "scene/scan/Scan.h"
#include "scene/view3d/View3D.h"

namespace Quorvel::Screens {
namespace {

using Types::SortMethod;
using Types::StorageType;

/// The first few names, a line each, so that the operator sees what the question is about.
QString NameLines(const UI::ProjectRefs& projects) {
    // Five projects give three names and a last line that counts the other 2; three or fewer give
    // no such line.
    constexpr std::size_t MostNames = 3;
    constexpr qsizetype LongestName = 80;
    QStringList lines;
    for (std::size_t k = 0; k < std::min(projects.size(), MostNames); ++k) {
        // A line break inside a name would look like another project, so simplified() turns each
        // run of white space into one blank. A name of 81 characters is then cut to 80 and gets an
        // ellipsis.
        const QString name = projects[k]->projectName.simplified();
        lines += "• " + (name.size() > LongestName ? name.left(LongestName) + "…" : name);
    }
    if (projects.size() > MostNames)
        lines += Engine::Format(LocaleManager::tr("以及另外 {0} 个"), projects.size() - MostNames);
    return lines.join('\n');
}

} // namespace

Album::Album(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs, View3D& view, Scan& scan)
    : window(&windows.album), renameDialog(&scene.Create<UI::ProjectNameDialog>("RenameDialog")),
      deleteDialog(&scene.Create<UI::ConfirmationDialog>("DeleteDialog")),
      formatDialog(&scene.Create<UI::ConfirmationDialog>("FormatConfirmationDialog")),
      formatWaitingDialog(&scene.Create<UI::ConfirmationDialog>("FormatWaitingDialog")),
      replaceDialog(&scene.Create<UI::ConfirmationDialog>("ReplaceDialog")),
      replay(&scene.Create<Replay>("Replay", windows, view)) {
    // The links dereference the dialogs, so those must exist by now. The delete dialog is not
    // among them: AskToDelete runs it and hands the panel only the confirmed projects.
    panel = &scene.Create<UI::AlbumPanel>("AlbumPanel", UI::AlbumLinks{.window = windows.album,
                                                                       .loginPanel = windows.home,
                                                                       .recordPanel = windows.record,
                                                                       .RecordReplayPanel = windows.recordReplay,
                                                                       .ReplayPanel = windows.replay,
                                                                       .odomRender = *view.odomRender,
                                                                       .cloudRender = *view.cloudRender,
                                                                       .RenameDialog = *renameDialog,
                                                                       .FormatConfirmationDialog = *formatDialog,
                                                                       .FormatWaitingDialog = *formatWaitingDialog,
                                                                       .ReplaceDialog = *replaceDialog,
                                                                       .progressDialog = *dialogs.progress,
                                                                       .toast = *dialogs.toast,
                                                                       .Toast2 = *dialogs.toast2});
    panel->list.albumRecyclableScroller.setUpCell = [](UI::AlbumCell& cell) {
        cell.TexturePreviewOnRecord = "record";
        cell.TexturePreviewUnknown = "image";
    };
    // The operator gets no button to close this dialog with, so closing it is left to code.
    formatWaitingDialog->BtnYes.SetActive(false);
    formatWaitingDialog->BtnNo.SetActive(false);

    BindChoices();
    BindButtons();
    BindWaysIn(windows, scan);
    panel->list.OnSelectionChanged.AddListener(panel, [this] { ShowSelection(); });
}

void Album::BindChoices() {
    // Grouped, so that one tab goes off as the other goes on. Listening to OnTurnedOn, not to
    // every change, then gives one call per switch instead of two.
    Engine::ToggleWidget::Group({&tabDevice, &tabLocal});
    tabDevice.OnTurnedOn.AddListener(panel, [this] { panel->SetStorageType(StorageType::Device); });
    tabLocal.OnTurnedOn.AddListener(panel, [this] { panel->SetStorageType(StorageType::Local); });
    toggleOldestFirst.OnValueChanged.AddListener(panel, [this](bool oldestFirst) {
        panel->SetSortMethod(oldestFirst ? SortMethod::ByCreateTimeAscending : SortMethod::ByCreateTimeDescending);
    });
}

void Album::BindButtons() {
    panel->BtnDownload.OnClick.AddListener(panel, [this] { panel->OnBtnDownloadClicked(); });
    panel->BtnReplay.OnClick.AddListener(panel, [this] { panel->OnBtnReplayClicked(); });
    panel->BtnRename.OnClick.AddListener(panel, [this] { panel->OnBtnRenameClicked(); });
    panel->BtnDelete.OnClick.AddListener(panel, [this] { AskToDelete(); });
    btnFormat.OnClick.AddListener(panel, [this] { panel->OnBtnFormat(); });
    // Sets the storage type that is already chosen, which asks the panel for the same list again.
    btnRefresh.OnClick.AddListener(panel, [this] { panel->SetStorageType(Settings::storageType); });
    btnExit.OnClick.AddListener(panel, [this] {
        window->TurnOff();
        panel->OnBtnExit();
    });
}

void Album::BindWaysIn(Windows& windows, Scan& scan) {
    scan.panel->albumPanel = panel;
    // The scan panel handles the click while its windows are still on; then they give way to the
    // album, whose OnTurnedOn listener below fills the list. Both captured references must outlive
    // the panel.
    scan.btnAlbum.OnClick.AddListener(panel, [&windows, &scan] {
        scan.panel->OnBtnAlbumClicked();
        windows.record.TurnOff();
        windows.recordReplay.TurnOff();
        windows.album.TurnOn();
    });
    // Replay::End turns the album on before it turns its own window off, so IsOn can tell the two
    // ways in apart. Swapping those two calls would reload the list after each replay.
    window->OnTurnedOn.AddListener(panel, [this] {
        // Back from a replay, the list is where the operator left it.
        if (!replay->window->IsOn())
            Open();
    });
}

// Brings the buttons in line with Settings, then loads the list once. With a plain switch, the
// listeners from BindChoices would make calls of their own on the panel.
void Album::Open() {
    (Settings::storageType == StorageType::Local ? tabLocal : tabDevice).SetOnWithoutNotify(true);
    // Any method but ByCreateTimeDescending shows as oldest first.
    toggleOldestFirst.SetOnWithoutNotify(Settings::sortMethod != SortMethod::ByCreateTimeDescending);
    panel->SetStorageType(Settings::storageType);
    panel->CheckTfCard();
}

void Album::ShowSelection() {
    // With two of fifteen cells ticked, the numbers are 2 and 15.
    textSelection.SetText(Engine::Format(LocaleManager::tr("已选 {0} / {1}"),
                                         panel->list.GetAlbumCellCheckedList().size(), panel->list.view.Count()));
}

void Album::AskToDelete() {
    // Taken once, so that the question and the deletion concern the same projects even if the
    // ticks change in between. With none ticked, no question is asked.
    const UI::ProjectRefs projects = panel->list.GetAlbumCellCheckedList();
    if (projects.empty())
        return;
    // The dialog is reused and gets new texts and listeners on each call, so the last question is
    // cleared away first.
    deleteDialog->Reset();
    // The first project speaks for all of them, as a tab stands for one storage, the phone's or
    // the scanner's.
    deleteDialog->SetTitle(projects.front()->localProject ? LocaleManager::tr("从手机中删除？")
                                                          : LocaleManager::tr("从扫描仪中删除？"));
    deleteDialog->SetMessage(LocaleManager::tr("删除后无法恢复：") + '\n' + NameLines(projects));
    deleteDialog->SetBtnYesText(LocaleManager::tr("删除"));
    deleteDialog->OnNo.AddListener(panel, [this] { deleteDialog->TurnOff(); });
    // The projects are captured by value, because the local list is gone once this method returns.
    deleteDialog->OnYes.AddListener(panel, [this, projects] {
        deleteDialog->TurnOff();
        panel->OnBtnDeleteClicked(projects);
    });
    deleteDialog->TurnOn();
}

} // namespace Quorvel::Screens
