#include "Scripts/Common/DeEn.h"

#include "Scripts/Common/Deployment.h"
#include "engine/core/Error.h"

#include <openssl/evp.h>

#include <array>

namespace Quorvel::Common::DeEn {
namespace {

constexpr int KeyBytes = 32;
constexpr int BlockBytes = 16;
constexpr int Iterations = 10000;

enum class Direction { Decrypt = 0, Encrypt = 1 };

QByteArray Inverted(QByteArray bytes) {
    for (char& byte : bytes)
        byte = static_cast<char>(~byte);
    return bytes;
}

QByteArray FromBase64(const QString& text) {
    const auto result = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result || text.size() % 4 != 0)
        throw Engine::Error("The text is not valid Base64.");
    return *result;
}

const unsigned char* Unsigned(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

/// The key, followed by the initialisation vector.
std::array<unsigned char, KeyBytes + BlockBytes> Derive(const QByteArray& password) {
    const QByteArray salt = Deployment::Current().aesSalt.toUtf8();
    std::array<unsigned char, KeyBytes + BlockBytes> derived{};
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()), Unsigned(salt),
                                static_cast<int>(salt.size()), Iterations, derived.size(), derived.data()))
        throw Engine::Error("The key could not be derived.");
    return derived;
}

QByteArray RunAes(Direction direction, const QByteArray& input, const QString& password) {
    const auto derived = Derive(password.toUtf8());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + BlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int lastLength = 0;
    const bool done = context &&
                      EVP_CipherInit(context.get(), EVP_aes_256_cbc(), derived.data(), derived.data() + KeyBytes,
                                     static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), out, &length, Unsigned(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal(context.get(), out + length, &lastLength);
    if (!done)
        throw Engine::Error("The password is wrong or the data is damaged.");
    return output.first(length + lastLength);
}

} // namespace

QString password() {
    return Deployment::Current().aesPassword;
}

QString EncryptByReverseBits(const QString& plainText) {
    return Inverted(plainText.toUtf8()).toBase64();
}

QString DecryptByReverseBits(const QString& cipherText) {
    return QString::fromUtf8(Inverted(FromBase64(cipherText)));
}

QString EncryptByAes256(const QString& plainText, const QString& password) {
    return RunAes(Direction::Encrypt, plainText.toUtf8(), password).toBase64();
}

QString DecryptByAes256(const QString& cipherText, const QString& password) {
    return QString::fromUtf8(RunAes(Direction::Decrypt, FromBase64(cipherText), password));
}

} // namespace Quorvel::Common::DeEn
