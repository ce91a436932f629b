#include "Scripts/Common/DroxNtrip/NtripAccountStore.h"

#include "Scripts/Common/DroxNtrip/PasswordProtection.h"
#include "Scripts/Common/Log.h"

namespace Quorvel::Common::DroxNtrip {
namespace {

using Engine::Json;

constexpr auto Key = "ntripAccounts";

std::optional<QString> ReadPassword(JsonToken element) {
    const auto stored = element["password"].As<QString>();
    if (!stored)
        return std::nullopt;
    const auto password = PasswordProtection::Unprotect(*stored);
    if (!password)
        LOG::LogWarn("A stored NTRIP password cannot be unprotected; it reads as empty.");
    return password.value_or("");
}

SavedNtripAccount ReadElement(JsonToken element) {
    if (!element->is_object())
        LOG::LogWarn("An element of ntripAccounts is damaged.");
    return {element["rtkAccountType"].As<int>(), element["rtkFrameType"].As<int>(),
            element["account"].As<QString>(),    ReadPassword(element),
            element["ip"].As<QString>(),         element["port"].As<QString>(),
            element["mount_point"].As<QString>()};
}

bool CanReadPassword(JsonToken element) {
    const auto stored = element["password"].As<QString>();
    return !stored || PasswordProtection::Unprotect(*stored).has_value();
}

/// A password that cannot be read just now matches any: an operator who types it again while its key is missing must
/// not find the account twice in the list once the key is back.
bool IsSameAccount(const Json& element, const SavedNtripAccount& account) {
    SavedNtripAccount stored = ReadElement(element);
    if (!CanReadPassword(element))
        stored.password = account.password;
    return stored == account;
}

std::optional<QString> TryProtect(const QString& password) {
    try {
        return PasswordProtection::Protect(password);
    } catch (const Engine::Error& failure) {
        LOG::LogErr(QString("Cannot protect an NTRIP password: ") + failure.what());
        return std::nullopt;
    }
}

void ProtectIfPlain(Json& element) {
    const auto stored = JsonToken(element)["password"].As<QString>();
    if (stored && !PasswordProtection::IsProtected(*stored))
        element["password"] = TryProtect(*stored).value_or(*stored);
}

bool Holds(const Json& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

NtripAccount SavedNtripAccount::ToNtripAccount() const {
    return {account.value_or(""), password.value_or(""), ip.value_or(""), port.value_or("").toInt(),
            mountPoint.value_or("")};
}

std::vector<SavedNtripAccount> NtripAccountStore::Read() const {
    std::vector<SavedNtripAccount> accounts;
    for (const Json& element : Load())
        accounts.push_back(ReadElement(element));
    return accounts;
}

QStringList NtripAccountStore::WithLostPasswords() const {
    QStringList accounts;
    for (const Json& element : Load()) {
        const JsonToken token(element);
        if (PasswordProtection::IsLost(token["password"].As<QString>().value_or("")))
            accounts +=
                Engine::Format("{0} @ {1}:{2}", token["account"].As<QString>().value_or(""),
                               token["ip"].As<QString>().value_or(""), token["port"].As<QString>().value_or(""));
    }
    return accounts;
}

bool NtripAccountStore::SaveFirst(const SavedNtripAccount& account) {
    const auto password = TryProtect(account.password.value_or(""));
    if (!password)
        return false;

    Json list = Json::array();
    list.push_back(Json{{"rtkAccountType", account.rtkAccountType.value_or(0)},
                        {"rtkFrameType", account.rtkFrameType.value_or(0)},
                        {"account", account.account.value_or("")},
                        {"password", *password},
                        {"ip", account.ip.value_or("")},
                        {"port", account.port.value_or("")},
                        {"mount_point", account.mountPoint.value_or("")}});
    const SavedNtripAccount first = ReadElement(list.front());
    for (const Json& element : Load()) {
        if (!IsSameAccount(element, first))
            list.push_back(element);
    }
    Store(list);
    return true;
}

bool NtripAccountStore::MoveToFront(int index) {
    Json list = Load();
    if (!Holds(list, index))
        return false;
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
    Store(list);
    return true;
}

bool NtripAccountStore::Remove(int index) {
    Json list = Load();
    if (!Holds(list, index))
        return false;
    list.erase(list.begin() + index);
    Store(list);
    return true;
}

void NtripAccountStore::ProtectPlainPasswords() {
    if (Json list = Load(); !list.empty()) {
        std::for_each(list.begin(), list.end(), ProtectIfPlain);
        _userConfig.SetParam(Key, list);
    }
}

void NtripAccountStore::Save() {
    ProtectPlainPasswords();
    _userConfig.Save();
}

Json NtripAccountStore::Load() const {
    return _userConfig.GetParam(Key, Json::array());
}

void NtripAccountStore::Store(const Json& list) {
    _userConfig.SetParam(Key, list);
    Save();
}

} // namespace Quorvel::Common::DroxNtrip
