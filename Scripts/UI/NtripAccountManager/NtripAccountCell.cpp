#include "Scripts/UI/NtripAccountManager/NtripAccountCell.h"

namespace Quorvel::UI {
namespace {

/// The same for every password, so that it does not tell the length.
constexpr auto PasswordMask = "••••••";

} // namespace

void NtripAccountCell::ConfigureCell(const NtripAccountInfo& info) {
    TextIndex.SetText(info.account + ", " + PasswordMask + '\n' + info.ip + ':' + info.port);
    TextMountPoint.SetText(info.mountPoint);
    BtnApply.OnClick.RemoveAllListeners();
    BtnApply.OnClick.AddListener(std::bind_front(info.applyAction, info.id));
    BtnDelete.OnClick.RemoveAllListeners();
    BtnDelete.OnClick.AddListener(std::bind_front(info.deleteAction, info.id));
}

} // namespace Quorvel::UI
