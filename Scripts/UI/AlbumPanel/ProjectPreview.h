#pragma once

#include "Scripts/UI/AlbumPanel/ProjectInfo.h"
#include "engine/tasks/Task.h"

#include <optional>

/// A project's two previews, its picture and its cloud, under either major version of the scanner's API.
namespace Quorvel::UI::ProjectPreview {

inline constexpr auto PictureName = "Preview.jpg";
inline constexpr auto CloudName = "Preview.pcd";

QString CloudUrl(const QString& projectName);

/// The picture at the size of a row, from the phone or else, for a project of the scanner, from the scanner. Null when
/// that failed; none when there is no picture to be had yet. Stopping the task aborts its request.
Engine::Task<std::optional<QImage>> LoadPicture(ProjectRef project);

} // namespace Quorvel::UI::ProjectPreview
