#pragma once

#include "Scripts/Common/Version.h"

namespace Quorvel::Common {

/// An app or firmware package.
struct AppInfo {
    QString name;        ///< The package's file name.
    QString description; ///< Its release notes.
    QString url;
    std::optional<Version> version;

    /// From the cloud service's reply to the version query. None, with a line in the log, for anything else.
    static std::optional<AppInfo> Parse(const QString& text);

    QString ToString() const;
};

} // namespace Quorvel::Common
