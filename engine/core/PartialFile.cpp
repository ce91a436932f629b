#include "engine/core/PartialFile.h"

#include <QDirIterator>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace Engine {
namespace {

constexpr qsizetype HeadBytes = 64 << 10;
constexpr char Prefix[] = ".partial-";

} // namespace

PartialFile::PartialFile(QString path)
    : _path(std::move(path)), _file(QFileInfo(_path).dir().filePath(Prefix + QString("XXXXXX"))) {
    _file.open();
}

bool PartialFile::IsPartial(const QString& fileName) {
    return fileName.startsWith(Prefix);
}

void PartialFile::RemoveAbandoned(const QString& folder) {
    QDirIterator files(folder, {Prefix + QString("??????")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        QFile::remove(files.next());
}

bool PartialFile::Append(const QByteArray& bytes) {
    _head += bytes.left(HeadBytes - _head.size());
    return _file.isOpen() && _file.write(bytes) == bytes.size();
}

bool PartialFile::Holds(const std::function<bool(QIODevice& file)>& test) {
    if (!_file.isOpen() || !_file.flush() || !_file.seek(0))
        return false;
    const bool holds = test(_file);
    return _file.seek(_file.size()) && holds;
}

bool PartialFile::Commit() {
    // QFile::rename refuses to replace a file, and removing it first could lose both.
    const bool committed = _file.isOpen() && _file.flush() && fsync(_file.handle()) == 0 &&
                           std::rename(QFile::encodeName(_file.fileName()), QFile::encodeName(_path)) == 0;
    _file.setAutoRemove(!committed);
    return committed;
}

QString PartialFile::ErrorText() const {
    return "Cannot write " + _path + ": " + (_file.error() ? _file.errorString() : qt_error_string());
}

} // namespace Engine
