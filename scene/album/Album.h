/*
 * Gathers what QML shows for the album: references to a window, dialogs and components that live
 * elsewhere, and the tabs, buttons and text that live in this object. The private methods are
 * steps of the constructor or handlers that its listeners call.
 */
#pragma once

#include "Scripts/UI/AlbumPanel/AlbumPanel.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/ProjectNameDialog.h"
#include "scene/album/Replay.h"

namespace Engine {
class Scene;
}

namespace Quorvel::Screens {

class Scan;
class SharedDialogs;

/// The album with its dialogs and its replay. It is open while Windows::album is.
class Album : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    Album(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs, View3D& view, Scan& scan);

    SCENE_REFERENCE(Engine::WindowWidget, window)
    SCENE_REFERENCE(Quorvel::UI::ProjectNameDialog, renameDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, deleteDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, formatDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, formatWaitingDialog)
    SCENE_REFERENCE(Quorvel::UI::ConfirmationDialog, replaceDialog)
    SCENE_REFERENCE(Quorvel::UI::AlbumPanel, panel)
    SCENE_REFERENCE(Quorvel::Screens::Replay, replay)

    SCENE_VALUE(Engine::ToggleWidget, tabDevice)
    SCENE_VALUE(Engine::ToggleWidget, tabLocal)
    SCENE_VALUE(Engine::ToggleWidget, toggleOldestFirst)
    SCENE_VALUE(Engine::ButtonWidget, btnRefresh)
    SCENE_VALUE(Engine::ButtonWidget, btnFormat)
    SCENE_VALUE(Engine::ButtonWidget, btnExit)
    SCENE_VALUE(Engine::TextWidget, textSelection)

private:
    // The three Bind methods use the panel, so the constructor calls them after creating it, once
    // each.
    void BindChoices();
    void BindButtons();
    void BindWaysIn(Windows& windows, Scan& scan);
    // Runs when the album window turns on, except on the way back from a replay.
    void Open();
    void ShowSelection();
    // Leaves the deletion to the panel, and only after a Yes.
    void AskToDelete();
};

} // namespace Quorvel::Screens
