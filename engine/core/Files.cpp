#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <QFile>
#include <QSaveFile>

namespace Engine {

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

void WritePrivateFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // Qt 6.4 commits a truncated file when its own flush fails, as it does on a full disk.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(content) == content.size() && file.flush() && file.commit();
    if (!written)
        throw Error("Cannot write " + path + ": " + file.errorString());
}

} // namespace Engine
