#pragma once

#include "engine/core/Event.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Engine {

enum class KeyHolder { Platform, File };

/// The keys that protect the app's stored secrets: the one that the platform's key store holds, once it has answered,
/// and one in an owner-only file for where it does not. Nothing here waits for the platform.
class KeyStore : public Lifetime {
public:
    static constexpr qsizetype KeySize = 32;

    struct Key {
        KeyHolder holder;
        QByteArray bytes;
    };

    static QByteArray GenerateKey();

    explicit KeyStore(QString keyFile) : _keyFile(std::move(keyFile)) {}

    /// Secrets that could not be read before may be read now. The platform may take its time: it can ask the user.
    Event<> OnPlatformKeyArrived;

    void SetPlatformKey(QByteArray key);

    std::optional<QByteArray> Find(KeyHolder holder) const;

    /// The platform's key, or else the file's, which is made on first use. Throws Error when that fails.
    Key KeyForWriting();

private:
    QString _keyFile;
    std::optional<QByteArray> _platformKey;
};

} // namespace Engine
