/*
 * Reads binary PCD files whose records are 16 bytes: three floats, then colour. The header is
 * parsed up to its DATA line, the layout is checked, the number of records is settled from header
 * and file length, and the records are decoded in blocks. The steps share the file's position:
 * ReadHeader leaves it at the first record, and RecordCount puts it back there after looking at
 * the tail. ReadPcd throws on a bad file, while CountPcdRecords logs the error and returns
 * nothing.
 */
#include "Scripts/Render3D/CloudRender/PcdReader.h"

#include "Scripts/Common/Log.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

#include <QByteArrayList>
#include <QIODevice>
#include <QtNumeric>

namespace Quorvel::Render3D {
namespace {

constexpr qint64 RecordSize = 16;
/// Far beyond any real header. It keeps us from reading the whole of a file that is something else.
constexpr qint64 LongestHeader = 1 << 20;
// Limits one read to 4096 * 16 = 65536 bytes, whatever the file's size.
constexpr qint64 RecordsARead = 4096;
/// Some tools pad a binary file with zeros to a whole page.
constexpr qint64 PageSize = 4096;

// The optional members tell a line that is missing from one that is there without words. Only the
// latter is logged as no count.
struct Header {
    QByteArrayList sizes;
    QByteArrayList counts;
    std::optional<QByteArrayList> points;
    std::optional<QByteArrayList> width;
    std::optional<QByteArrayList> height;
    QByteArray form;
};

/// Leaves the file at its first record.
std::optional<Header> ReadHeader(QIODevice& file) {
    // One buffer for all lines: a file in the ascii form has tens of thousands within the limit.
    std::vector<char> buffer(static_cast<std::size_t>(std::min(file.size(), LongestHeader)) + 1);
    Header header;
    while (!file.atEnd() && file.pos() < LongestHeader) {
        // readLine keeps one byte of the buffer for a terminating zero, which is why the buffer is
        // one byte longer than the limit.
        const qint64 size = file.readLine(buffer.data(), std::ssize(buffer));
        if (size <= 0)
            throw Engine::Error(file.errorString());
        const QByteArray line(buffer.data(), size);
        if (line == "\n" || line == "\r\n")
            break;

        // A line of nothing but spaces still splits into one empty word, so first() is valid.
        const QByteArrayList words = line.simplified().split(' ');
        if (words.first() == "SIZE")
            header.sizes = words.sliced(1);
        else if (words.first() == "COUNT")
            header.counts = words.sliced(1);
        else if (words.first() == "POINTS")
            header.points = words.sliced(1);
        else if (words.first() == "WIDTH")
            header.width = words.sliced(1);
        else if (words.first() == "HEIGHT")
            header.height = words.sliced(1);
        else if (line.startsWith("DATA binary")) {
            // The matched prefix guarantees a second word. It may also be "binary_compressed",
            // which CheckLayout rejects.
            header.form = words[1];
            return header;
        }
    }
    return std::nullopt;
}

void CheckLayout(const Header& header) {
    if (header.form == "binary_compressed")
        throw Engine::Error("Its data is binary_compressed.");
    // Without a SIZE line the records are taken to have 16 bytes.
    if (header.sizes.isEmpty())
        return;
    if (!header.counts.isEmpty() && header.counts.size() != header.sizes.size())
        throw Engine::Error("Its SIZE and COUNT lines do not match.");

    qint64 declared = 0;
    // A missing COUNT line means one of each field. SIZE 4 4 4 4 alone gives 16, and so does SIZE
    // 4 4 4 1 with COUNT 1 1 1 4. A word that is no number adds 0.
    for (qsizetype field = 0; field < header.sizes.size(); ++field)
        declared += qint64{header.sizes[field].toUShort()} * header.counts.value(field, "1").toUShort();
    if (declared != RecordSize)
        throw Engine::Error(Engine::Format("Its records have {0} bytes, not {1}.", declared, RecordSize));
}

/// None for anything but one whole number from 0 up.
std::optional<qint64> CountOf(const QByteArrayList& words) {
    bool isNumber = false;
    const qint64 count = words.size() == 1 ? words[0].toLongLong(&isNumber) : -1;
    return isNumber && count >= 0 ? std::optional(count) : std::nullopt;
}

/// Short, as it may be anything.
QString Quoted(const QByteArrayList& words) {
    constexpr qsizetype Longest = 24;
    return '"' + QString::fromLatin1(words.join(' ').left(Longest)) + '"';
}

/// What the header says, when it says it clearly; a line that is no count is logged and passed over.
std::optional<qint64> DeclaredRecords(const Header& header) {
    // A POINTS line decides alone: when it is unreadable, WIDTH and HEIGHT are not consulted.
    if (header.points) {
        if (const auto points = CountOf(*header.points))
            return points;
        LOG::LogWarn("PCD header: POINTS " + Quoted(*header.points) + " is no count, so its length gives the points");
        return std::nullopt;
    }
    if (!header.width || !header.height)
        return std::nullopt;
    const auto width = CountOf(*header.width);
    const auto height = CountOf(*header.height);
    qint64 points = 0;
    // A product too large for 64 bits counts as unclear, like a word that is no number. WIDTH 640
    // and HEIGHT 480 give 307200.
    if (width && height && !qMulOverflow(*width, *height, &points))
        return points;
    LOG::LogWarn("PCD header: WIDTH " + Quoted(*header.width) + " and HEIGHT " + Quoted(*header.height) +
                 " give no count, so its length gives the points");
    return std::nullopt;
}

/// Whether the bytes from the file's position to its end are what a pad to a whole page leaves.
bool IsPadding(QIODevice& file) {
    // A pad is always shorter than a page, so a longer tail is refused without reading it. An
    // empty tail passes. If the records end at byte 1800, a pad to 4096 leaves 2296 zeros.
    const qint64 size = file.size() - file.pos();
    if (size >= PageSize)
        return false;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        throw Engine::Error(file.errorString());
    return std::ranges::all_of(bytes, [](char byte) { return byte == 0; });
}

/// The records to read: as many as the header says, when the file holds them.
qint64 RecordCount(QIODevice& file, const Header& header) {
    const qint64 start = file.pos();
    // Rounds down, so a cut-off last record is not counted.
    const qint64 inFile = (file.size() - start) / RecordSize;
    const auto declared = DeclaredRecords(header);
    if (!declared)
        return inFile;
    if (*declared > inFile) {
        LOG::LogWarn(Engine::Format("PCD header: {0} points, but the file holds {1}", *declared, inFile));
        return inFile;
    }
    // The product cannot overflow here, as the declared number is no larger than what the file
    // holds.
    if (!file.seek(start + *declared * RecordSize))
        throw Engine::Error(file.errorString());
    if (!IsPadding(file)) {
        LOG::LogWarn(Engine::Format("PCD header: {0} points, and the {1} bytes after them are not read", *declared,
                                    file.size() - start - *declared * RecordSize));
    }
    // The look at the tail moved the position, and ReadPcd expects it at the first record.
    if (!file.seek(start))
        throw Engine::Error(file.errorString());
    return *declared;
}

void DecodeRecords(std::span<const std::uint8_t> bytes, std::vector<DroxPoint>& points) {
    // The length must be a multiple of RecordSize, or the last subspan would reach past the end.
    // The record's last byte is not used, so intensity keeps its default of 255.
    for (; !bytes.empty(); bytes = bytes.subspan(RecordSize)) {
        const DroxPoint place = DroxPoint::At(bytes.first<DroxPoint::PositionSize>());
        const auto color = bytes.subspan<DroxPoint::PositionSize>();
        if (place.IsFinite())
            points.push_back({place.x, place.y, place.z, color[0], color[1], color[2]});
    }
}

} // namespace

std::optional<PcdRecords> CountPcdRecords(QIODevice& file) {
    try {
        const auto header = ReadHeader(file);
        if (!header)
            return std::nullopt;
        CheckLayout(*header);
        return PcdRecords{DeclaredRecords(*header), (file.size() - file.pos()) / RecordSize};
    } catch (const Engine::Error& error) {
        LOG::LogWarn(QString("PCD file: ") + error.what());
        return std::nullopt;
    }
}

bool HoldsDeclaredPoints(QIODevice& file) {
    const auto records = CountPcdRecords(file);
    // More records than declared are accepted, but a header without a clear count is not.
    return records && records->declared && !records->IsShort();
}

std::vector<DroxPoint> ReadPcd(QIODevice& file, std::size_t mostPoints) {
    const auto header = ReadHeader(file);
    if (!header)
        return {};
    CheckLayout(*header);

    const qint64 records = RecordCount(file, *header);
    // cmp_less compares signed with unsigned by value, and the cast runs only when mostPoints is
    // no larger than records, so it fits. With 5000 records and a limit of 1000, the seek below
    // skips the first 4000, or 64000 bytes.
    qint64 left = std::cmp_less(records, mostPoints) ? records : static_cast<qint64>(mostPoints);
    if (!file.seek(file.pos() + (records - left) * RecordSize))
        throw Engine::Error(file.errorString());

    std::vector<DroxPoint> points;
    points.reserve(static_cast<std::size_t>(left));
    std::vector<std::uint8_t> bytes;
    // The last step may take left below zero, which ends the loop: 10000 records are read as 4096,
    // 4096 and 1808.
    for (; left > 0; left -= RecordsARead) {
        bytes.resize(static_cast<std::size_t>(std::min(left, RecordsARead) * RecordSize));
        // A short read discards the points decoded so far, so the caller never gets part of a
        // cloud.
        if (file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) != std::ssize(bytes))
            throw Engine::Error("It could not be read to its end.");
        DecodeRecords(bytes, points);
    }
    return points;
}

} // namespace Quorvel::Render3D
