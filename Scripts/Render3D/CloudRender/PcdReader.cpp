#include "Scripts/Render3D/CloudRender/PcdReader.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

#include <QByteArrayList>
#include <QIODevice>

namespace Quorvel::Render3D {
namespace {

constexpr qint64 RecordSize = 16;
/// Far beyond any real header. It keeps us from reading the whole of a file that is something else.
constexpr qint64 LongestHeader = 1 << 20;
constexpr qint64 RecordsARead = 4096;

struct Header {
    QByteArrayList sizes;
    QByteArrayList counts;
    QByteArray form;
};

/// Leaves the file at its first record.
std::optional<Header> ReadHeader(QIODevice& file) {
    // One buffer for all lines: a file in the ascii form has tens of thousands within the limit.
    std::vector<char> buffer(static_cast<std::size_t>(std::min(file.size(), LongestHeader)) + 1);
    Header header;
    while (!file.atEnd() && file.pos() < LongestHeader) {
        const qint64 size = file.readLine(buffer.data(), std::ssize(buffer));
        if (size <= 0)
            throw Engine::Error(file.errorString());
        const QByteArray line(buffer.data(), size);
        if (line == "\n" || line == "\r\n")
            break;

        const QByteArrayList words = line.simplified().split(' ');
        if (words.first() == "SIZE")
            header.sizes = words.sliced(1);
        else if (words.first() == "COUNT")
            header.counts = words.sliced(1);
        else if (line.startsWith("DATA binary")) {
            header.form = words[1];
            return header;
        }
    }
    return std::nullopt;
}

void CheckLayout(const Header& header) {
    if (header.form == "binary_compressed")
        throw Engine::Error("Its data is binary_compressed.");
    if (header.sizes.isEmpty())
        return;
    if (!header.counts.isEmpty() && header.counts.size() != header.sizes.size())
        throw Engine::Error("Its SIZE and COUNT lines do not match.");

    qint64 declared = 0;
    for (qsizetype field = 0; field < header.sizes.size(); ++field)
        declared += qint64{header.sizes[field].toUShort()} * header.counts.value(field, "1").toUShort();
    if (declared != RecordSize)
        throw Engine::Error(Engine::Format("Its records have {0} bytes, not {1}.", declared, RecordSize));
}

void DecodeRecords(std::span<const std::uint8_t> bytes, std::vector<DroxPoint>& points) {
    for (; !bytes.empty(); bytes = bytes.subspan(RecordSize)) {
        const DroxPoint place = DroxPoint::At(bytes.first<DroxPoint::PositionSize>());
        const auto color = bytes.subspan<DroxPoint::PositionSize>();
        if (place.IsFinite())
            points.push_back({place.x, place.y, place.z, color[0], color[1], color[2]});
    }
}

} // namespace

std::vector<DroxPoint> ReadPcd(QIODevice& file, std::size_t mostPoints) {
    const auto header = ReadHeader(file);
    if (!header)
        return {};
    CheckLayout(*header);

    const qint64 records = (file.size() - file.pos()) / RecordSize;
    qint64 left = std::cmp_less(records, mostPoints) ? records : static_cast<qint64>(mostPoints);
    if (!file.seek(file.pos() + (records - left) * RecordSize))
        throw Engine::Error(file.errorString());

    std::vector<DroxPoint> points;
    points.reserve(static_cast<std::size_t>(left));
    std::vector<std::uint8_t> bytes;
    for (; left > 0; left -= RecordsARead) {
        bytes.resize(static_cast<std::size_t>(std::min(left, RecordsARead) * RecordSize));
        if (file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) != std::ssize(bytes))
            throw Engine::Error("It could not be read to its end.");
        DecodeRecords(bytes, points);
    }
    return points;
}

} // namespace Quorvel::Render3D
