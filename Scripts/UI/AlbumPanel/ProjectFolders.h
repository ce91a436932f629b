#pragma once

#include "Scripts/UI/AlbumPanel/ProjectInfo.h"

#include <optional>

/// Where projects lie on the phone. This is the one place where a project's name becomes a path, and there is none
/// for a name that would lead anywhere else.
namespace Quorvel::UI::ProjectFolders {

/// The folder of the phone's copy, which may not exist.
std::optional<QString> Local(const ProjectInfo& project);

/// The folder that keeps the project's picture: a local project's own, or the cache of a scanner's.
std::optional<QString> OfPicture(const ProjectInfo& project);

/// Removes the folder with all that is in it. A failure is logged, and leaves the folder whole.
bool Remove(const QString& folder);

/// Removes what deletions that the app did not live to finish, or that met a file it could not remove, left aside.
void RemoveAbandoned();

/// Drops the cached picture of a scanner's project, which would otherwise stand for the next one of that name.
void ForgetPicture(const ProjectInfo& project);

/// Whether the phone's copy in `folder` came from this very project of the scanner, its name and its creation time.
/// Not for a copy that does not say where it came from: one made before copies said so, or from the phone's list.
bool IsCopyOf(const QString& folder, const ProjectInfo& project);

/// Records where the copy in `folder` came from: `project` when it is the scanner's, else nowhere that is known.
void RecordOrigin(const QString& folder, const ProjectInfo& project);

} // namespace Quorvel::UI::ProjectFolders
