#pragma once

#include <QString>

#include <optional>

/// The form in which passwords are stored: "aes-256-gcm:keystore:" or "aes-256-gcm:keyfile:", after who holds the key,
/// then the Base64 of nonce, cipher text and tag.
namespace Quorvel::Common::DroxNtrip::PasswordProtection {

bool IsProtected(const QString& stored);

/// Differs at every call. The empty password stays empty. Throws Engine::Error when there is no key to be had.
QString Protect(const QString& password);

/// A text that is not protected is a plain password. None when the key is missing or the text has been altered.
std::optional<QString> Unprotect(const QString& stored);

/// Whether a protected text cannot be read, and no key that may still come would read it: the platform's key store can
/// answer late, the key file cannot.
bool IsLost(const QString& stored);

} // namespace Quorvel::Common::DroxNtrip::PasswordProtection
