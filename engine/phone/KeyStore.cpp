#include "engine/phone/KeyStore.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/LogStream.h"

#include <QFile>

#include <openssl/rand.h>

namespace Engine {

QByteArray KeyStore::GenerateKey() {
    QByteArray key(KeySize, '\0');
    if (RAND_priv_bytes(reinterpret_cast<unsigned char*>(key.data()), KeySize) != 1)
        throw Error("No random numbers for a key");
    return key;
}

void KeyStore::SetPlatformKey(QByteArray key) {
    _platformKey = std::move(key);
    OnPlatformKeyArrived.Invoke();
}

std::optional<QByteArray> KeyStore::Find(KeyHolder holder) const {
    auto key = holder == KeyHolder::Platform ? _platformKey : ReadFile(_keyFile);
    return key && key->size() == KeySize ? key : std::nullopt;
}

KeyStore::Key KeyStore::KeyForWriting() {
    for (const KeyHolder holder : {KeyHolder::Platform, KeyHolder::File}) {
        if (auto key = Find(holder))
            return {holder, std::move(*key)};
    }
    // A file that cannot be read just now may still hold the key to every stored secret, and a damaged one may be
    // mended: neither is ever written over.
    if (QFile::exists(_keyFile) && !ReadFile(_keyFile))
        throw Error("Cannot read " + _keyFile);
    if (QFile::exists(_keyFile))
        LogStream::Warning(_keyFile + " holds no key, and is kept as " + SetAside(_keyFile));
    const QByteArray key = GenerateKey();
    WritePrivateFile(_keyFile, key);
    return {KeyHolder::File, key};
}

} // namespace Engine
