/*
 * Holds the state that the scanner's parts share and works out the values that hang together:
 * which API goes with a software version, and which firmware is running, reported or stored. An
 * install sets the firmware, the API and two timers in one go. The readers then judge by those
 * timers, so nothing has to be called when they run out.
 */
#include "simulator/scanner/Device.h"

#include "simulator/scanner/Files.h"

#include <stdexcept>

namespace Simulator {
namespace {

constexpr auto FirmwareFile = "firmware-version";

/// With no zeros at the end beyond the minor part, so that "v4.0.0" compares equal to 4.0.
QVersionNumber ParseVersion(const QString& text) {
    const QVersionNumber version = QVersionNumber::fromString(text.startsWith('v') ? text.sliced(1) : text);
    if (version.isNull())
        throw std::runtime_error(QString("\"%1\" is not a version such as v4.3.").arg(text).toStdString());
    const QVersionNumber shortest = version.normalized();
    return shortest.segmentCount() > 2 ? shortest : QVersionNumber(version.majorVersion(), version.minorVersion());
}

QVersionNumber ApiOf(const QVersionNumber& software) {
    // 4.3 gives 2.3, 4.2 gives 2.0 and 4.0 gives 1.0. Without ParseVersion's trimming, 4.0.0 would
    // rank above 4.0 and get 2.0.
    if (software >= QVersionNumber(4, 3))
        return QVersionNumber(2, 3);
    return QVersionNumber(software > QVersionNumber(4, 0) ? 2 : 1, 0);
}

} // namespace

QString VersionText(const QVersionNumber& version) {
    return 'v' + version.toString();
}

Device::Device(const ScannerOptions& chosen)
    : options(chosen), software(ParseVersion(chosen.softwareVersion)),
      api(chosen.apiVersion.isEmpty() ? ApiOf(software) : ParseVersion(chosen.apiVersion)), model(chosen.model) {
    if (options.dataFolder.isEmpty())
        _temporaryFolder.emplace();
    // A stored version outranks the option, so an install outlasts a restart of the simulator when
    // a data folder is given. The temporary folder has to exist before this, as DataFolder chooses
    // by it.
    const auto installed = ReadFile(DataFolder().filePath(FirmwareFile));
    _firmwareVersion = installed ? QString::fromUtf8(*installed).trimmed() : options.firmwareVersion;
    _webApiStart.setRemainingTime(options.webApiDelay);
}

bool Device::CanStore() const {
    return freeDisk >= GiB && !Has(Fault::CardMissing) && !Has(Fault::CardReadOnly);
}

QDir Device::DataFolder() const {
    return _temporaryFolder ? _temporaryFolder->path() : options.dataFolder;
}

QString Device::ReportedFirmwareVersion() const {
    // Before the first install the timer is unset, which counts as expired.
    return _previousFirmwareReportEnd.hasExpired() ? _firmwareVersion : _previousFirmwareVersion;
}

void Device::InstallFirmware(const QString& version) {
    _previousFirmwareReportEnd.setRemainingTime(options.oldFirmwareTime);
    _webApiStart.setRemainingTime(options.webApiDelay);
    // It restarts all the same, on what it ran before.
    if (Has(Fault::InstallReverting)) {
        _previousFirmwareVersion = _firmwareVersion;
        return;
    }
    _previousFirmwareVersion = std::exchange(_firmwareVersion, version);
    if (!options.installedApiVersion.isEmpty())
        api = ParseVersion(options.installedApiVersion);
    WriteFile(DataFolder().filePath(FirmwareFile), version.toUtf8());
}

} // namespace Simulator
