/*
 * Makes and checks packages laid out as magic, version, line break, noise and a SHA-256 of
 * everything before it.
 */
#include "simulator/Firmware.h"

#include <QCryptographicHash>

#include <random>

namespace Simulator {
namespace {

constexpr QByteArrayView Magic = "Quorvel firmware ";
constexpr qsizetype ChecksumSize = 32;

QByteArray Checksum(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

QByteArray MakeFirmware(const QString& version, qsizetype size) {
    QByteArray package = Magic.toByteArray() + version.toUtf8() + '\n';
    // Every byte value occurs, so a transfer that treats the package as text is caught.
    std::minstd_rand noise;
    // For 262,144 bytes the noise stops at 262,112 and the checksum fills the rest.
    while (package.size() < size - ChecksumSize)
        package += static_cast<char>(noise() >> 8);
    return package + Checksum(package);
}

std::optional<QString> FirmwareVersionOf(const QByteArray& package) {
    // Length is tested before chopped(), which must not be asked to remove more bytes than there
    // are.
    if (!package.startsWith(Magic) || package.size() <= Magic.size() + ChecksumSize ||
        !package.endsWith(Checksum(QByteArrayView(package).chopped(ChecksumSize))))
        return std::nullopt;
    return QString::fromUtf8(package.mid(Magic.size(), package.indexOf('\n') - Magic.size()));
}

} // namespace Simulator
