#pragma once

#include <QFileInfo>
#include <QStringList>

#include <cstdint>

namespace Quorvel::Common::Utils {

/// Whether a name from outside can name a file or folder without leading anywhere else.
bool IsPlainPathComponent(const QString& name);

/// The text of a file or shipped asset; empty when it cannot be read.
QString ReadAllText(const QString& path);

/// Throws Engine::Error when the file cannot be read.
QByteArray ReadAllBytes(const QString& path);

// What lies directly in a folder, by name; nothing for a missing folder. A download in progress is never among it.
QFileInfoList GetFileList(const QString& dirPath, const QString& pattern = "*");
QFileInfoList GetDirList(const QString& dirPath, const QString& pattern = "*");

/// Of the files directly in the folder.
std::uint64_t GetDirSize(const QString& dirPath);

/// Throws Engine::Error for a missing file.
std::uint64_t GetFileSize(const QString& filePath);

/// The matching files of the folder, then those of each subfolder. Throws Engine::Error for a missing folder.
QStringList GetFilePaths(const QString& dirPath, const QString& pattern);

/// Makes missing parents too. False, with a line in the log, when the folder is not there afterwards.
bool SafeCreateDirectory(const QString& dirPath);

/// Deletes what it can of the folder's content.
void ClearDirectory(const QString& dirPath);

/// Copies what it can. Side files (*.sidecar) are left out of subfolders always, and of `srcDir` on request.
void CopyDirectory(const QString& srcDir, const QString& dstDir, bool overwrite, bool skipSideFiles);

} // namespace Quorvel::Common::Utils
