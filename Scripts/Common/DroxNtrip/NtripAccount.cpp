#include "Scripts/Common/DroxNtrip/NtripAccount.h"

#include "engine/core/Json.h"

#include <algorithm>

namespace Quorvel::Common::DroxNtrip {
namespace {

Engine::Json ToJson(const NtripAccount& account) {
    return {{"account", account.account},
            {"password", account.password},
            {"ip", account.ip},
            {"port", account.port},
            {"mount_point", account.mount_point}};
}

bool HasBlankOrControl(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

} // namespace

QString NtripAccount::ToJsonText() const {
    return Engine::ToCompactText(ToJson(*this));
}

QString NtripAccount::ToJsonTextWithoutPassword() const {
    Engine::Json json = ToJson(*this);
    json.erase("password");
    return Engine::ToCompactText(json);
}

std::optional<QString> NtripAccount::Objection() const {
    if (HasBlankOrControl(ip))
        return "refused: the host holds a blank or a control character";
    if (HasBlankOrControl(mount_point))
        return "refused: the mount point holds a blank or a control character";
    return std::nullopt;
}

} // namespace Quorvel::Common::DroxNtrip
