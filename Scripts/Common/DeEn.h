#pragma once

#include <QString>

/// Text scramblers whose formats the cloud service fixes; neither is fit for keeping a secret on the phone.
/// Decrypting throws Engine::Error for what is not Base64, and with AES for a wrong password or damaged data.
namespace Quorvel::Common::DeEn {

/// The deployment's default password for the AES pair.
QString password();

QString EncryptByReverseBits(const QString& plainText);
QString DecryptByReverseBits(const QString& cipherText);

QString EncryptByAes256(const QString& plainText, const QString& password);
QString DecryptByAes256(const QString& cipherText, const QString& password);

} // namespace Quorvel::Common::DeEn
