#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"
#include "Scripts/Common/DroxNtrip/SourceTable.h"
#include "tests/fuzz/FuzzTarget.h"

#include <random>

namespace Fuzz {
namespace {

using namespace Quorvel::Common::DroxNtrip;
using Kind = CasterReplyPart::Kind;

/// What the app learns from a connection.
struct Reading {
    bool isRefused = false;
    QByteArray head;
    QByteArray corrections;
    std::optional<QStringList> mountPoints;

    bool operator==(const Reading&) const = default;
};

void RequireListed(const QStringList& mountPoints, const QString& reply) {
    Require(std::ranges::is_sorted(mountPoints), "mount points are sorted");
    const QString records = QString('\n' + reply).remove('\r').replace('\n', ";\n");
    for (const QString& name : mountPoints)
        Require(records.contains("\nSTR;" + name + ';'), "a mount point is the whole name of a stream record");
}

void Take(const CasterReplyReader::Parts& parts, const QByteArray& reply, Reading& reading) {
    for (const auto& [kind, bytes] : parts) {
        Require(!reading.mountPoints, "nothing follows a table");
        Require(!bytes.isEmpty(), "no part is empty");
        Require(kind != Kind::Acceptance || bytes.contains("200 OK"), "only 200 OK grants a request");
        Require(kind != Kind::Corrections || !reading.head.isEmpty(), "corrections follow an acceptance");
        switch (kind) {
        case Kind::Refusal: reading.isRefused = true; break;
        case Kind::Acceptance:
        case Kind::Header: reading.head += bytes; break;
        case Kind::Corrections: reading.corrections += bytes; break;
        case Kind::SourceTable:
            reading.mountPoints = ReadMountPoints(QString::fromUtf8(bytes));
            if (!reading.isRefused)
                RequireListed(*reading.mountPoints, QString::fromUtf8(reply));
            break;
        }
    }
}

/// The packets' sizes are random, but the same for the same reply.
Reading Read(const QByteArray& reply, qsizetype smallestPacket, qsizetype largestPacket) {
    std::minstd_rand random(qChecksum(reply));
    CasterReplyReader reader;
    Reading reading;
    for (QByteArrayView rest = reply; !rest.isEmpty();) {
        const qsizetype size =
            std::min(rest.size(), std::uniform_int_distribution(smallestPacket, largestPacket)(random));
        Take(reader.Feed(rest.first(size)), reply, reading);
        rest = rest.sliced(size);
    }
    Take(reader.Finish(), reply, reading);
    Require(reader.IsDone() && reader.Feed(reply).empty(), "a finished reader stays so");
    return reading;
}

} // namespace

bool ReadCasterReply(const QByteArray& input) {
    const Reading whole = Read(input, input.size(), input.size());
    const Reading inBytes = Read(input, 1, 1);
    const Reading inPackets = Read(input, 1, 40);
    // A refusal takes its packet with it, so that the cuts decide where the next reply begins.
    if (input.isEmpty() || inBytes.isRefused)
        return false;

    Require(whole == inBytes && whole == inPackets, "the cuts between packets change nothing");
    if (!whole.mountPoints) {
        const auto isAround = [&](const char* blank) { return input == whole.head + blank + whole.corrections; };
        Require(isAround("") || isAround("\n") || isAround("\r\n"), "all but one blank line is passed on, in order");
    }
    return true;
}

} // namespace Fuzz
