#include "engine/core/Files.h"

#include "engine/core/Error.h"
#include "engine/core/PartialFile.h"

#include <QFile>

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
    PartialFile file(path);
    if (!file.Append(content) || !file.Commit())
        throw Error(file.ErrorText());
}

QString SetAside(const QString& path) {
    QString target = path + ".corrupt";
    for (int number = 2; QFile::exists(target); ++number)
        target = path + ".corrupt-" + QString::number(number);
    if (!QFile::rename(path, target))
        throw Error("Cannot move " + path + " to " + target);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace Engine
