#include "simulator/scanner/Files.h"

#include <QFile>

#include <cstdio>

namespace Simulator {

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // Not QSaveFile: its wait for the disk would hold up the status.
    QFile file(path + ".part");
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0)
        return;
    qWarning("The simulator cannot write %s", qUtf8Printable(path));
    file.remove();
}

} // namespace Simulator
