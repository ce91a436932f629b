#pragma once

#include <QByteArray>
#include <QDateTime>

#include <stop_token>

namespace Simulator {

class Device;

/// What a finished scan amounts to.
struct ScanSummary {
    ScanSummary(const Device& device, QDateTime started, double length);

    QString model;
    QString serialNumber;
    QString firmwareVersion;
    QDateTime start;
    double seconds;
    qint64 previewPoints;
    int pictures;
    int controlPoints = 0;
    double fixedRatio = 0;
};

/// The files that the scanner leaves in a project.
class ProjectFiles {
public:
    /// Walks the scan once more, which takes a while; a stop request ends that early, with fewer points.
    explicit ProjectFiles(const ScanSummary& scan, const std::stop_token& stop = {});

    void WriteTo(const QString& folder) const;

private:
    QByteArray _picture;
    QByteArray _cloud;
    QByteArray _report;
};

} // namespace Simulator
