#pragma once

#include <QString>

#include <optional>

namespace Quorvel::Common::DroxNtrip {

struct NtripAccount {
    /// The mount point that asks for the caster's source table.
    static constexpr auto SourceTableMountPoint = "/";

    QString account;
    QString password;
    QString ip; ///< A host name or an address.
    int port = 2101;
    QString mount_point;

    NtripAccount Clone() const { return *this; }

    /// Compact JSON, with the password in clear.
    QString ToJsonText() const;
    QString ToJsonTextWithoutPassword() const;

    /// Why no request may be made with this account: a blank or a control character would change what it says.
    std::optional<QString> Objection() const;

    bool operator==(const NtripAccount&) const = default;
};

} // namespace Quorvel::Common::DroxNtrip
