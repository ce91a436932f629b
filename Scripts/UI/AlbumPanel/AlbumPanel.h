#pragma once

#include "Scripts/Common/Types.h"
#include "Scripts/UI/AlbumPanel/AlbumList.h"
#include "Scripts/UI/AlbumPanel/CardFormat.h"
#include "Scripts/UI/AlbumPanel/ProjectActions.h"
#include "Scripts/UI/AlbumPanel/ProjectRename.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ButtonWidget.h"

namespace Quorvel::UI {

/// The album: the projects on the scanner or on the phone, and what the operator can do with those that are marked.
class AlbumPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

    const AlbumLinks _links;

public:
    explicit AlbumPanel(const AlbumLinks& links);

    SCENE_VALUE(Quorvel::UI::AlbumList, list, _links.toast)
    SCENE_VALUE(Engine::TextWidget, TextStorageInfo)
    SCENE_VALUE(Engine::ButtonWidget, BtnDownload)
    SCENE_VALUE(Engine::ButtonWidget, BtnReplay)
    SCENE_VALUE(Engine::ButtonWidget, BtnRename)
    SCENE_VALUE(Engine::ButtonWidget, BtnDelete)

    QString textHighlightColor = "096DD9";

    /// Whether the next exit leads to the scan screen instead of home.
    bool exitToRecordPanel = false;

    // A text that is no enumerator's name changes nothing.
    void SetStorageType(Types::StorageType storageType);
    void SetStorageType(const QString& name);
    void SetSortMethod(Types::SortMethod sortMethod);
    void SetSortMethod(const QString& name);

    void OnBtnExit();

    // Each clears the marks, and acts on the projects that had them.
    void OnBtnDownloadClicked();
    void OnBtnReplayClicked();
    void OnBtnRenameClicked();
    /// Deletes at once: asking first is for the scene.
    void OnBtnDeleteClicked();
    /// Deletes the projects that a question named, though the list may have been read again while it stood.
    void OnBtnDeleteClicked(const ProjectRefs& projects);

    void OnBtnFormat() { _card.Ask(); }
    void CheckTfCard() const { _card.Check(); }

protected:
    void OnStart() override;

private:
    Engine::Task<> TimerStorageInfo();
    void ShowStorageInfo();
    void OnAlbumCellToggleChanged();

    ProjectRefs TakeSelection();
    /// Null unless exactly one project was marked.
    ProjectRef TakeOnlySelected();

    ProjectActions _actions{_links, list};
    ProjectRename _rename{_links.RenameDialog, _links.toast, list};
    CardFormat _card{_links, list};
};

} // namespace Quorvel::UI
