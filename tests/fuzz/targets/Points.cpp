#include "Scripts/Render3D/CloudRender/CloudQueue.h"
#include "Scripts/Render3D/CloudRender/PcdReader.h"
#include "Scripts/Render3D/CloudRender/PointColors.h"
#include "engine/core/Error.h"
#include "engine/ros/RosMessages.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QBuffer>

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>

namespace Fuzz {
namespace {

using namespace Quorvel::Render3D;
using Points = std::vector<DroxPoint>;

/// Small, so that most inputs overflow it.
constexpr std::size_t Room = 3;

template <typename T>
T At(const QByteArray& bytes, qint64 position) {
    Require(position + qint64{sizeof(T)} <= bytes.size(), "every value lies within the input");
    return qFromLittleEndian<T>(bytes.constData() + position);
}

/// The finite points of `data`, read the slow way. A colour has `channels` bytes.
Points ReferencePoints(const QByteArray& data, qint64 step, qint64 colorOffset, int channels) {
    Points points;
    for (qint64 start = 0; start + step <= data.size(); start += step) {
        const auto coordinate = [&](qint64 k) { return At<float>(data, start + 4 * k); };
        const auto channel = [&](int k) {
            return k < channels ? At<quint8>(data, start + colorOffset + k) : quint8{255};
        };
        points.push_back({coordinate(0), coordinate(1), coordinate(2), channel(0), channel(1), channel(2), channel(3)});
        if (!points.back().IsFinite())
            points.pop_back();
    }
    return points;
}

void RequireDrawable(const Points& points) {
    for (const DroxPoint& point : points) {
        for (const QVector4D& color : ColorsOf(point)) {
            Require(std::min({color.x(), color.y(), color.z()}) >= 0 &&
                        std::max({color.x(), color.y(), color.z()}) <= 1 && color.w() == 1,
                    "colours are opaque and within range");
        }
        // Far enough out, a float's own steps are coarser than the colour map's.
        if (std::abs(point.z) < 1000)
            Require(std::abs(HeightLevel(point.z) - HeightLevel(point.z + 0.01F)) <= 1, "height colours have no seam");
    }
}

Points Decode(const Engine::Ros::PointCloud2& cloud, std::size_t capacity) {
    CloudQueue queue{.capacity = capacity};
    queue.Push(cloud);
    return {queue.points.begin(), queue.points.end()};
}

Points ReadFile(QByteArray bytes, std::size_t mostPoints) {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return ReadPcd(file, mostPoints);
}

/// The records that `header` says the file has, read the slow way; none where it does not say so clearly.
std::optional<qint64> DeclaredRecords(const QByteArray& header) {
    std::map<QByteArray, QByteArrayList> lines;
    for (const QByteArray& line : header.split('\n')) {
        const QByteArrayList words = line.simplified().split(' ');
        lines[words.first()] = words.sliced(1);
    }
    const auto count = [&lines](const QByteArray& key) -> std::optional<qint64> {
        bool isNumber = false;
        const auto& words = lines[key];
        const qint64 value = words.size() == 1 ? words[0].toLongLong(&isNumber) : -1;
        return isNumber && value >= 0 ? std::optional(value) : std::nullopt;
    };
    if (lines.contains("POINTS"))
        return count("POINTS");
    const auto width = count("WIDTH");
    const auto height = count("HEIGHT");
    if (!width || !height || *width > std::numeric_limits<qint64>::max() / std::max<qint64>(*height, 1))
        return std::nullopt;
    return *width * *height;
}

} // namespace

/// The input is the point step and one field's offset, in four bytes each, that field's name in three, and the data.
bool ReadPointCloud(const QByteArray& input) {
    constexpr qsizetype HeadSize = 11;
    if (input.size() < HeadSize)
        return false;
    const Engine::Ros::PointField field{QString::fromLatin1(input.sliced(8, 3)), At<quint32>(input, 4)};
    const Engine::Ros::PointCloud2 cloud{
        .fields = {{"x", 0}, field},
        .point_step = At<quint32>(input, 0),
        .data = QByteArray::fromRawData(input.constData() + HeadSize, input.size() - HeadSize)};
    const Points points = Decode(cloud, CloudQueue::DefaultCapacity);

    const int channels = field.name == "rgb" ? 4 : 0;
    const bool fits = cloud.point_step >= 12 && (channels == 0 || qint64{field.offset} + channels <= cloud.point_step);
    Require(points == (fits ? ReferencePoints(cloud.data, cloud.point_step, field.offset, channels) : Points()),
            "the points are the message's finite ones, if its fields fit them");
    const auto newest = std::span(points).last(std::min(Room, points.size()));
    Require(std::ranges::equal(Decode(cloud, Room), newest), "a full queue keeps the newest");
    RequireDrawable(points);
    return !points.empty();
}

bool ReadPcdFile(const QByteArray& input) {
    constexpr qsizetype RecordSize = 16;
    Points points;
    try {
        points = ReadFile(input, CloudQueue::DefaultCapacity);
    } catch (const Engine::Error&) {
        return false;
    }
    if (points.empty())
        return false;

    const qsizetype dataLine = ('\n' + input).indexOf("\nDATA binary");
    Require(dataLine >= 0, "only binary files have points");
    const qsizetype bodyStart = input.indexOf('\n', dataLine) + 1;
    const QByteArray body = input.sliced(bodyStart);
    const qint64 inFile = body.size() / RecordSize;
    const QByteArray records =
        body.left(std::min(DeclaredRecords(input.left(bodyStart)).value_or(inFile), inFile) * RecordSize);
    Require(points == ReferencePoints(records, RecordSize, 12, 3), "the points are the file's finite ones");
    Require(ReadFile(input, Room) == ReferencePoints(records.right(Room * RecordSize), RecordSize, 12, 3),
            "of a file that is too long, the end is read");
    RequireDrawable(points);
    return true;
}

} // namespace Fuzz
