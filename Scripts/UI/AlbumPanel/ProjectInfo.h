#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quorvel::UI {

/// One project of the album's list. Its mark and its picture live here, since rows are recycled.
struct ProjectInfo {
    /// From the scanner it may be any text at all: ProjectFolders decides whether it may become a path.
    QString projectName;
    std::uint64_t projectSize = 0; ///< Bytes.
    std::uint64_t createTime = 0;  ///< Seconds since 1970.
    bool isOnRecord = false;
    bool localProject = false;

    /// Called after the operator has changed the mark.
    std::function<void()> callback;
    bool isChecked = false;

    /// Switches the toggle of the row that shows this record, if one still does. Empty until a row has shown it.
    std::function<void(bool on)> Turn;

    /// Null until the preview has been loaded.
    QImage texture;
};

using ProjectRef = std::shared_ptr<ProjectInfo>;
using ProjectRefs = std::vector<ProjectRef>;

} // namespace Quorvel::UI
