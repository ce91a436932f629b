/*
 * Encrypts passwords for storage with AES-256-GCM and reads them back. The stored prefix records
 * who holds the key, and that choice steers each later step: HolderOf recognises it, and Unprotect
 * asks the key store for that same key. Protect and Unprotect share one cipher routine, and have
 * to agree on the layout of nonce, cipher text and tag inside the Base64.
 */
#include "Scripts/Common/DroxNtrip/PasswordProtection.h"

#include "engine/core/Error.h"
#include "engine/phone/KeyStore.h"
#include "engine/phone/Phone.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Quorvel::Common::DroxNtrip::PasswordProtection {
namespace {

using Engine::KeyHolder;

constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum class Direction { Decrypt, Encrypt };

QString Prefix(KeyHolder holder) {
    return holder == KeyHolder::Platform ? "aes-256-gcm:keystore:" : "aes-256-gcm:keyfile:";
}

std::optional<KeyHolder> HolderOf(const QString& stored) {
    for (const KeyHolder holder : {KeyHolder::Platform, KeyHolder::File}) {
        if (stored.startsWith(Prefix(holder)))
            return holder;
    }
    return std::nullopt;
}

unsigned char* Bytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

/// Turns `text` in place. Encryption fills `tag`; decryption checks it.
bool ApplyCipher(Direction direction, QByteArray key, QByteArray nonce, QByteArray& text, QByteArray& tag) {
    // The context is freed on every return path, including those where a cipher step fails.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int size = 0;
    // The order is fixed by GCM: decryption must be given the expected tag before the final step,
    // which fails on a mismatch, while encryption can read the tag only after it. GCM does not
    // pad, so the output is as long as the input and fits in the same buffer.
    return cipher && EVP_CipherInit(cipher, EVP_aes_256_gcm(), Bytes(key), Bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(cipher, Bytes(text), &size, Bytes(text), static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, Bytes(text) + size, &size) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

} // namespace

bool IsProtected(const QString& stored) {
    return HolderOf(stored).has_value();
}

QString Protect(const QString& password) {
    if (password.isEmpty())
        return {};
    // The holder comes back together with the key because the prefix must name the key that was
    // really used; otherwise Unprotect would look up the wrong one.
    const auto [holder, key] = Engine::Phone::Current().GetKeyStore().KeyForWriting();
    QByteArray nonce(NonceSize, '\0');
    QByteArray text = password.toUtf8();
    QByteArray tag(TagSize, '\0');
    // Each call needs a new nonce, since GCM loses its protection when one is repeated under the
    // same key.
    if (RAND_bytes(Bytes(nonce), NonceSize) != 1 || !ApplyCipher(Direction::Encrypt, key, nonce, text, tag))
        throw Engine::Error("Cannot encrypt a password");
    return Prefix(holder) + (nonce + text + tag).toBase64();
}

std::optional<QString> Unprotect(const QString& stored) {
    const auto holder = HolderOf(stored);
    if (!holder)
        return stored;
    const auto key = Engine::Phone::Current().GetKeyStore().Find(*holder);
    const QByteArray sealed = QByteArray::fromBase64(stored.sliced(Prefix(*holder).size()).toLatin1());
    // Nonce and tag take 28 bytes, and an empty password is never encrypted, so a genuine value
    // has at least 29.
    if (!key || sealed.size() <= NonceSize + TagSize)
        return std::nullopt;
    // For a five-byte password, 33 bytes are sealed: dropping the first 12 leaves 21, and dropping
    // the last 16 leaves the 5 of cipher text.
    QByteArray text = sealed.sliced(NonceSize).chopped(TagSize);
    QByteArray tag = sealed.last(TagSize);
    if (!ApplyCipher(Direction::Decrypt, *key, sealed.first(NonceSize), text, tag))
        return std::nullopt;
    return QString::fromUtf8(text);
}

bool IsLost(const QString& stored) {
    const auto holder = HolderOf(stored);
    // A missing platform key may still turn up, so that text is not yet lost. A missing key file
    // falls through to Unprotect, which then gives none.
    if (!holder || (holder == KeyHolder::Platform && !Engine::Phone::Current().GetKeyStore().Find(*holder)))
        return false;
    return !Unprotect(stored);
}

} // namespace Quorvel::Common::DroxNtrip::PasswordProtection
