#include "Scripts/Common/Utils/FileUtils.h"

#include "Scripts/Common/Log.h"
#include "engine/core/Files.h"
#include "engine/core/PartialFile.h"

#include <QDir>

namespace Quorvel::Common::Utils {
namespace {

constexpr qsizetype MaxNameBytes = 255;

QFileInfoList List(const QString& dirPath, const QString& pattern, QDir::Filters kinds) {
    // To QDir an empty path is the working folder.
    if (dirPath.isEmpty())
        return {};
    return QDir(dirPath).entryInfoList({pattern}, kinds | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

/// Replaces the target only by a whole copy.
void CopyFile(const QString& sourcePath, const QString& targetPath) {
    QFile source(sourcePath);
    Engine::PartialFile target(targetPath);
    bool isWhole = source.open(QIODevice::ReadOnly);
    while (isWhole && !source.atEnd()) {
        const QByteArray bytes = source.read(1 << 20);
        isWhole = !bytes.isEmpty() && target.Append(bytes);
    }
    if (isWhole)
        target.Commit();
}

} // namespace

bool IsPlainPathComponent(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != "." && name != ".." && name.toUtf8().size() <= MaxNameBytes &&
           std::ranges::none_of(name, isForbidden);
}

QString ReadAllText(const QString& path) {
    LOG::Log("reading " + path);
    return QString::fromUtf8(Engine::ReadFile(path).value_or(QByteArray()));
}

QByteArray ReadAllBytes(const QString& path) {
    if (auto bytes = Engine::ReadFile(path))
        return std::move(*bytes);
    throw Engine::Error("Cannot read " + path);
}

QFileInfoList GetFileList(const QString& dirPath, const QString& pattern) {
    QFileInfoList files = List(dirPath, pattern, QDir::Files);
    files.removeIf([](const QFileInfo& file) { return Engine::PartialFile::IsPartial(file.fileName()); });
    return files;
}

QFileInfoList GetDirList(const QString& dirPath, const QString& pattern) {
    return List(dirPath, pattern, QDir::Dirs);
}

std::uint64_t GetDirSize(const QString& dirPath) {
    std::uint64_t size = 0;
    for (const QFileInfo& file : GetFileList(dirPath))
        size += file.size();
    return size;
}

std::uint64_t GetFileSize(const QString& filePath) {
    const QFileInfo file(filePath);
    if (!file.isFile())
        throw Engine::Error("The file '" + filePath + "' does not exist.");
    return file.size();
}

QStringList GetFilePaths(const QString& dirPath, const QString& pattern) {
    if (!QFileInfo(dirPath).isDir())
        throw Engine::Error("The directory '" + dirPath + "' does not exist.");
    QStringList paths;
    for (const QFileInfo& file : GetFileList(dirPath, pattern))
        paths += file.filePath();
    for (const QFileInfo& folder : List(dirPath, "*", QDir::Dirs | QDir::NoSymLinks))
        paths += GetFilePaths(folder.filePath(), pattern);
    return paths;
}

bool SafeCreateDirectory(const QString& dirPath) {
    const bool exists = !dirPath.isEmpty() && QDir().mkpath(dirPath);
    if (!exists)
        LOG::LogErr("Cannot create " + dirPath);
    return exists;
}

void ClearDirectory(const QString& dirPath) {
    for (const QFileInfo& entry : List(dirPath, "*", QDir::AllEntries | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

void CopyDirectory(const QString& srcDir, const QString& dstDir, bool overwrite, bool skipSideFiles) {
    LOG::LogWarn(srcDir + " ===> " + dstDir);
    const QFileInfoList folders = List(srcDir, "*", QDir::Dirs | QDir::NoSymLinks);
    if (!SafeCreateDirectory(dstDir))
        return;
    const QDir target(dstDir);
    for (const QFileInfo& file : GetFileList(srcDir)) {
        const bool isSkipped = skipSideFiles && file.suffix() == "sidecar";
        if (!isSkipped && (overwrite || !target.exists(file.fileName())))
            CopyFile(file.filePath(), target.filePath(file.fileName()));
    }
    for (const QFileInfo& folder : folders)
        CopyDirectory(folder.filePath(), target.filePath(folder.fileName()), overwrite, true);
}

} // namespace Quorvel::Common::Utils
