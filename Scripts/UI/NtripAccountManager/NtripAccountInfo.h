#pragma once

#include <QString>

#include <functional>

namespace Quorvel::UI {

struct NtripAccountInfo {
    int id = 0; ///< The index in the stored list, which also holds elements that have no row.
    QString account;
    QString password;
    QString ip;
    QString port;
    QString mountPoint;
    std::function<void(int id)> applyAction;
    std::function<void(int id)> deleteAction;
};

} // namespace Quorvel::UI
