/*
 * Answers the phone's questions from Qt's view of the desktop machine. Preferences and the key
 * file share the data folder, which the constructor makes if need be.
 */
#include "engine/phone/DesktopPhone.h"

#include "engine/core/LogStream.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

namespace Engine {

QString DesktopPhone::StandardDataFolder() {
    const QDir dataHome(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return dataHome.filePath(QCoreApplication::applicationName());
}

QString DesktopPhone::StandardAssetsFolder() {
    // Drops the "..": an executable in /opt/app/bin gives /opt/app/assets.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../assets");
}

DesktopPhone::DesktopPhone(QString dataFolder, QString assetsFolder)
    : _dataFolder(std::move(dataFolder)), _assetsFolder(std::move(assetsFolder)),
      _preferences(QDir(_dataFolder).filePath("preferences.json")),
      _keyStore(QDir(_dataFolder).filePath("passwords.key")) {
    // The preferences have already been read by now; in a new folder they simply start empty.
    if (!QDir().mkpath(_dataFolder))
        LogStream::Error("Cannot create " + _dataFolder);
}

QString DesktopPhone::OperatingSystem() const {
    return QSysInfo::prettyProductName();
}

QString DesktopPhone::DeviceIdentifier() const {
    // The machine's own id must not leave it, so peers get a digest.
    const QByteArray seed =
        QSysInfo::machineUniqueId() + (QSysInfo::machineHostName() + QCoreApplication::applicationName()).toUtf8();
    // Half of the 32-byte digest, as 32 hex digits. Renaming the host changes it.
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).first(16).toHex();
}

std::int64_t DesktopPhone::FreeSpaceMiB() const {
    // A volume that cannot be queried reports -1, which becomes 0. The shift rounds down:
    // 5,000,000 bytes give 4.
    return std::max<qint64>(QStorageInfo(_dataFolder).bytesAvailable(), 0) >> 20;
}

bool DesktopPhone::OpenUrl(const QUrl& url) {
    static const QStringList schemes{"http", "https", "tel", "mailto"};
    // The order matters: Launch relies on the scheme having been checked.
    if (url.isValid() && schemes.contains(url.scheme()) && Launch(url))
        return true;
    LogStream::Warning("Cannot open \"" + url.toDisplayString() + '"');
    return false;
}

bool DesktopPhone::Launch(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace Engine
