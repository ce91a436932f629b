#pragma once

#include "Scripts/UI/AlbumPanel/AlbumLinks.h"
#include "Scripts/UI/AlbumPanel/ProjectInfo.h"
#include "engine/core/Lifetime.h"

#include <functional>

namespace Quorvel::UI {

class AlbumList;

/// Downloads, replays and deletes projects. Each record says where it lies, whatever the list shows by now.
class ProjectActions : public Engine::Lifetime {
public:
    ProjectActions(const AlbumLinks& links, AlbumList& list) : _links(links), _list(list) {}

    /// Fetches the preview cloud into the local project of that name, after asking where that holds a copy of another
    /// project. A failure leaves the phone as it was.
    void Download(const ProjectInfo& project);

    /// Shows the phone's copy of the preview cloud in the 3D view. For a project of the scanner, only a copy of that
    /// very project: else it is downloaded first.
    void Replay(const ProjectInfo& project);

    /// Without asking. The projects are all of one storage, and at least one.
    void Delete(const ProjectRefs& projects);

private:
    /// `then` follows a whole download.
    void AskToReplace(const ProjectInfo& project, const QString& folder, std::function<void()> then);
    void Fetch(const ProjectInfo& project, const QString& folder, std::function<void()> then);
    void KeepOrigin(const ProjectInfo& project, const QString& folder);
    void Play(const QString& folder);
    void OpenProgress();
    void ShowProgress(int percent);
    void FinishDownload(bool success);
    void DeleteOnPhone(const ProjectRefs& projects);
    void DeleteOnDevice(const ProjectRefs& projects);
    struct DeleteTally {
        std::size_t unanswered;
        std::size_t refused = 0;
        std::size_t unknown = 0;
        QString reason; ///< The last refusal's.
    };
    void FinishDelete(const DeleteTally& tally);

    const AlbumLinks& _links;
    AlbumList& _list;
};

} // namespace Quorvel::UI
