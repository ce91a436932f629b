#pragma once

#include "Scripts/Common/AppInfo.h"

/// What the updates of the app and of the firmware share: the cloud service's releases, and how versions read.
namespace Quorvel::UI::Releases {

constexpr int versionDigitNumber = 3;

struct Answer {
    enum class Kind { Unreachable, Refused, Malformed, Release };

    Kind kind = Kind::Unreachable;
    /// It has no name and no version unless its address is one that may be opened and saved under.
    Common::AppInfo release;
    QString reply; ///< For the log.
};

/// Asks the cloud service for the latest release of a type of package.
void QueryLatest(int type, std::function<void(const Answer&)> callback);

/// Makes a numbered list of the paragraphs and list items of `html`. A text that has none is left as it is.
QString SimpleHtmlRichText2KembraRichText(const QString& html);

/// The release's notes as the operator reads them.
QString Notes(const Common::AppInfo& release);

/// "-" for a record that has none.
QString VersionText(const Common::AppInfo& record);

} // namespace Quorvel::UI::Releases
