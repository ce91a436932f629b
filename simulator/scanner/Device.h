#pragma once

#include "simulator/Fault.h"
#include "simulator/ScannerOptions.h"
#include "simulator/ScannerTypes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QVersionNumber>

namespace Simulator {

/// Such as "v4.3".
QString VersionText(const QVersionNumber& version);

/// Which scanner is played and the shape that it is in: what its parts have in common.
class Device {
public:
    static constexpr qint64 DiskSize = 512 * GiB;

    explicit Device(const ScannerOptions& chosen);

    bool Has(Fault fault) const { return faults.contains(fault); }
    bool CanStore() const;
    QDir DataFolder() const;
    QString FirmwareVersion() const { return _firmwareVersion; }
    /// What the scanner says it runs, which may lag behind an install.
    QString ReportedFirmwareVersion() const;
    /// Restarts the scanner's web API too.
    void InstallFirmware(const QString& version);
    bool IsWebApiUp() const { return _webApiStart.hasExpired(); }

    const ScannerOptions options;
    const QVersionNumber software;
    QVersionNumber api; ///< Changes with a firmware install that brings another.
    FaultSet faults;
    QString model;
    int battery = 86;
    qint64 freeDisk = 387 * GiB;
    QDeadlineTimer photoEnd;

private:
    std::optional<QTemporaryDir> _temporaryFolder;
    QString _firmwareVersion;
    QString _previousFirmwareVersion;
    QDeadlineTimer _previousFirmwareReportEnd;
    QDeadlineTimer _webApiStart;
};

} // namespace Simulator
