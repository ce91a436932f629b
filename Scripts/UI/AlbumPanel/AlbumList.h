#pragma once

#include "Scripts/UI/AlbumPanel/AlbumRecyclableScroller.h"
#include "engine/core/Json.h"

namespace Quorvel::UI {

class Toast;

/// The projects that the album shows, from the phone or from the scanner, in order and with their marks.
class AlbumList : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit AlbumList(Toast& toast) : _toast(toast) {}

    SCENE_VALUE(Engine::ListWidget, view)
    /// Active while the scanner's list is on its way.
    SCENE_VALUE(Engine::Widget, waiting)
    /// Active when the scanner's list could not be had.
    SCENE_VALUE(Engine::Widget, unavailable)
    /// Active, and says how many, when the scanner listed projects that cannot be read and so are not shown.
    SCENE_VALUE(Engine::TextWidget, incomplete)

    AlbumRecyclableScroller albumRecyclableScroller{view};

    /// After every change of a mark, and every reload.
    Engine::Event<> OnSelectionChanged;

    /// Fills the list anew from the storage that Settings names. A reply to an earlier refill is dropped.
    void Refill();

    /// The same, unless the operator has turned to the other storage meanwhile.
    void RefillIfOnDevice();

    /// Sorts the records and shows them.
    void Reload();

    bool Contains(const QString& projectName) const;
    ProjectRefs GetAlbumCellCheckedList() const;
    void ToggleAllAlbumCells(bool on);

private:
    void UpdateLocalProjects();
    void UpdateDeviceProjects();
    bool ReadDeviceProjects(const QString& url, const Engine::Json& reply);
    void Add(ProjectInfo project);

    ProjectRefs& Records() { return albumRecyclableScroller.projectInfos; }
    const ProjectRefs& Records() const { return albumRecyclableScroller.projectInfos; }

    Toast& _toast;
    unsigned _refills = 0;
};

} // namespace Quorvel::UI
