/*
 * Shows the stored NTRIP accounts as rows and carries out their two actions on the store. Ids are
 * positions in the store, so the rows are rebuilt after a change there.
 */
#include "Scripts/UI/NtripAccountManager/NtripAccountManager.h"

#include "Scripts/Settings.h"
#include "Scripts/UI/RecordPanel.h"

namespace Quorvel::UI {

using Common::DroxNtrip::NtripAccountStore;

void NtripAccountManager::UpdateList() {
    auto& infos = ntripAccountRecyclableScroller.ntripAccountInfos;
    infos.clear();
    const auto accounts = NtripAccountStore(*Settings::userConfig).Read();
    for (int id = 0; id < std::ssize(accounts); ++id) {
        const auto& saved = accounts[id];
        // Entries with type 0 or none get no row but still count: stored types 1, 0, 2 give rows
        // with the ids 0 and 2.
        if (saved.rtkAccountType.value_or(0) == 0)
            continue;
        infos.push_back({id, saved.account.value_or(""), saved.password.value_or(""), saved.ip.value_or(""),
                         saved.port.value_or(""), saved.mountPoint.value_or(""),
                         Guard([this](int chosen) { Apply(chosen); }), Guard([this](int chosen) { Delete(chosen); })});
    }
    ntripAccountRecyclableScroller.Reload();
}

void NtripAccountManager::Apply(int id) {
    // When the move fails, the list and the dialog stay as they are.
    if (!NtripAccountStore(*Settings::userConfig).MoveToFront(id))
        return;
    UpdateList();
    NtripAccountListDialog.TurnOff();
    recordPanel->LoadConfig();
}

void NtripAccountManager::Delete(int id) {
    // Removing entry 1 turns the old entry 2 into 1, so the rows need new ids.
    if (NtripAccountStore(*Settings::userConfig).Remove(id))
        UpdateList();
}

} // namespace Quorvel::UI
