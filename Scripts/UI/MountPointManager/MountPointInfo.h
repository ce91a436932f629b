#pragma once

#include <QString>

#include <functional>

namespace Quorvel::UI {

struct MountPointInfo {
    int id = 0; ///< The row's index.
    QString mountPoint;
    std::function<void(int id)> applyAction;
};

} // namespace Quorvel::UI
