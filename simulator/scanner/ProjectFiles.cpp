/*
 * Makes the preview picture, point cloud and report of a scan in memory, then writes them to a
 * folder. The constructor does the computing and heeds a stop request; WriteTo only stores the
 * results. Cloud and picture come from the same points, and the report states the size of both, so
 * it is made last.
 */
#include "simulator/scanner/ProjectFiles.h"

#include "simulator/scanner/Device.h"
#include "simulator/scanner/Files.h"
#include "simulator/scanner/RosMessages.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>

namespace Simulator {
namespace {

constexpr QSize PictureSize(480, 360);
constexpr double SecondsBetweenPictures = 2;

std::vector<ScanPoint> PreviewPoints(const ScanSummary& scan, const std::stop_token& stop) {
    constexpr qint64 Batch = 10'000;
    const World& world = World::Shared();
    const auto timeOf = [&](qint64 point) {
        // A long scan is cut to LoopSeconds, and the points are spread evenly over that time:
        // 30,000 points of a 60-second scan that fits into the loop give batches from 0, 20 and 40
        // seconds.
        return std::min(scan.seconds, world.LoopSeconds()) * double(point) / double(scan.previewPoints);
    };

    std::vector<ScanPoint> points;
    // A stop takes effect between batches and leaves a shorter list, from which the files are
    // still made.
    for (qint64 first = 0; first < scan.previewPoints && !stop.stop_requested(); first += Batch) {
        const qint64 end = std::min(first + Batch, scan.previewPoints);
        const auto batch = world.Scan(timeOf(first), timeOf(end), static_cast<std::size_t>(end - first));
        points.insert(points.end(), batch.begin(), batch.end());
    }
    return points;
}

QByteArray Pcd(std::span<const ScanPoint> points) {
    const QString header = QString("# .PCD v0.7 - Point Cloud Data file format\n"
                                   "VERSION 0.7\nFIELDS x y z rgb\nSIZE 4 4 4 4\nTYPE F F F U\nCOUNT 1 1 1 1\n"
                                   "WIDTH %1\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS %1\nDATA binary\n")
                               .arg(points.size());
    // As real tools write it: zeros up to a whole page, which a reader must not take for points.
    constexpr qsizetype PageSize = 4096;
    QByteArray file = header.toLatin1() + PointBytes(points);
    // 5000 bytes get 3192 zeros, to make 8192. The outer remainder keeps a file that already fills
    // its pages from gaining another.
    return file.append((PageSize - file.size() % PageSize) % PageSize, '\0');
}

QByteArray Jpeg(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "JPEG", 88);
    return buffer.data();
}

double WalkedMetres(double seconds) {
    constexpr double Step = 0.5;
    const World& world = World::Shared();
    double metres = 0;
    // Adds up straight lines between poses half a second apart. A remainder shorter than that is
    // left out, so 10.3 seconds count as 10.
    for (int i = 1; i * Step <= seconds; ++i)
        metres += world.PoseAt(i * Step).position.distanceToPoint(world.PoseAt((i - 1) * Step).position);
    return metres;
}

QByteArray Report(const ScanSummary& scan, qint64 size) {
    constexpr auto TimeFormat = "yyyy-MM-dd HH:mm:ss";
    const int seconds = static_cast<int>(scan.seconds);
    // A JSON string also reads as a double-quoted YAML one, so quotes and backslashes in a name
    // are escaped.
    const auto quoted = [](const QString& text) { return QString::fromStdString(Json(text).dump()); };
    const QStringList lines{
        "version:",
        "  this: \"v1.0\"",
        "  firmware: " + quoted(scan.firmwareVersion),
        "model: " + quoted(scan.model),
        "SN: " + quoted(scan.serialNumber),
        "project:",
        "  start_time: " + quoted(scan.start.toString(TimeFormat)),
        "  duration: " + quoted(QTime(0, 0).addSecs(seconds).toString("HH:mm:ss")),
        "  end_time: " + quoted(scan.start.addSecs(seconds).toString(TimeFormat)),
        "  size: " + quoted(QLocale::c().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat)),
        "  distance: " + quoted(QString::number(WalkedMetres(scan.seconds), 'f', 1) + " m"),
        "  image_num: " + QString::number(scan.pictures),
        "  ctrl_point_num: " + QString::number(scan.controlPoints),
        "  rtk_fixed_ratio: " + quoted(QString::number(100 * scan.fixedRatio, 'f', 1) + "%"),
    };
    return lines.join('\n').toUtf8() + '\n';
}

} // namespace

// The preview has no more points than the scan's length and point rate allow. Pictures come in
// pairs, one pair for each full 2 seconds: 7 seconds give 3 pairs, so 6.
ScanSummary::ScanSummary(const Device& device, QDateTime started, double length)
    : model(device.model), serialNumber(device.options.serialNumber), firmwareVersion(device.FirmwareVersion()),
      start(std::move(started)), seconds(length),
      previewPoints(std::min<qint64>(device.options.previewPoints, qRound64(length * device.options.pointRate))),
      pictures(2 * static_cast<int>(length / SecondsBetweenPictures)) {}

ProjectFiles::ProjectFiles(const ScanSummary& scan, const std::stop_token& stop) {
    const std::vector<ScanPoint> points = PreviewPoints(scan, stop);
    _picture = Jpeg(World::Overview(points, PictureSize));
    _cloud = Pcd(points);
    _report = Report(scan, _picture.size() + _cloud.size());
}

// The folder must exist, since WriteFile does not create it. A file that cannot be written is
// logged, and the others are still tried.
void ProjectFiles::WriteTo(const QString& folder) const {
    WriteFile(folder + "/Preview.jpg", _picture);
    WriteFile(folder + "/Preview.pcd", _cloud);
    WriteFile(folder + "/metadata.yaml", _report);
}

} // namespace Simulator
