#pragma once

#include "Scripts/Common/Version.h"

#include <optional>

/// The last firmware install sent to a scanner, kept in the user's settings: the scanner restarts with it and may
/// report its old version for a while, and an app reopened meanwhile must send no second install into the first.
namespace Quorvel::UI::SentInstall {

/// How long a scanner may take to install a package, restart and report the new version. The maker tells the operator
/// to wait a minute, and a scanner may report its old version for a minute after its restart; five leave room for a
/// slow card and a long self-check.
constexpr double HoldSeconds = 5 * 60;

struct Record {
    std::optional<QString> serialNumber; ///< None until a status is held.
    Common::Version version;
    double sentAt = 0; ///< On the engine's clock, which may have started after it.
};

std::optional<Record> Read();

/// Stores `record`, or forgets the one stored.
void Write(const std::optional<Record>& record);

/// Whether the scanner may still be installing.
bool Holds(const Record& record);

} // namespace Quorvel::UI::SentInstall
