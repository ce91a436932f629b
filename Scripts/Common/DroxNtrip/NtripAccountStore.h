#pragma once

#include "Scripts/Common/DroxNtrip/NtripAccount.h"
#include "Scripts/Common/JsonLoader.h"

#include <vector>

namespace Quorvel::Common::DroxNtrip {

/// One element of the stored list, with its password in clear. What a damaged element lacks is none.
struct SavedNtripAccount {
    std::optional<int> rtkAccountType;
    std::optional<int> rtkFrameType;
    std::optional<QString> account;
    std::optional<QString> password; ///< Empty when it cannot be unprotected.
    std::optional<QString> ip;
    std::optional<QString> port; ///< As typed.
    std::optional<QString> mountPoint;

    /// The element that stands first while RTK is off.
    static SavedNtripAccount Disabled() { return {0, 0, "", "", "", "", ""}; }

    /// A port that is no number becomes 0.
    NtripAccount ToNtripAccount() const;

    bool operator==(const SavedNtripAccount&) const = default;
};

/// The user key "ntripAccounts": the operator's caster accounts, the current one first. It keeps nothing of its own,
/// so make one where it is needed. Elements that an operation does not concern stay as stored, damaged ones too.
class NtripAccountStore {
public:
    explicit NtripAccountStore(JsonLoader& userConfig) : _userConfig(userConfig) {}

    /// Every element, at its stored index.
    std::vector<SavedNtripAccount> Read() const;

    /// The accounts, as the operator knows them, whose passwords are lost with their key and must be typed again.
    QStringList WithLostPasswords() const;

    /// Puts `account` first, in place of its equals, and saves. False, and logged, when it cannot be protected.
    bool SaveFirst(const SavedNtripAccount& account);

    /// These save too. False for an index outside the list.
    bool MoveToFront(int index);
    bool Remove(int index);

    /// In memory only: the file gets them at its next save, whoever makes that.
    void ProtectPlainPasswords();

    /// Saves the user's settings, with no password plain.
    void Save();

private:
    Engine::Json Load() const;
    void Store(const Engine::Json& list);

    JsonLoader& _userConfig;
};

} // namespace Quorvel::Common::DroxNtrip
