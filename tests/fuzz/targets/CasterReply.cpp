#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"
#include "Scripts/Common/DroxNtrip/SourceTable.h"
#include "tests/fuzz/FuzzTarget.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

namespace Fuzz {
namespace {

using namespace Quorvel::Common::DroxNtrip;
using Kind = CasterReplyPart::Kind;

/// What the app learns from a connection.
struct Reading {
    std::optional<Kind> verdict; ///< On the first reply: an acceptance, a refusal or a table.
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

/// `silence`: how long the caster had been quiet when the reader gave the parts, if it had fallen silent.
void Take(const CasterReplyReader::Parts& parts, const QByteArray& reply, Reading& reading,
          std::chrono::milliseconds silence = {}) {
    for (const auto& [kind, bytes] : parts) {
        Require(!reading.mountPoints || kind == Kind::SourceTable, "only a table follows a table");
        Require(!bytes.isEmpty(), "no part is empty");
        Require(kind != Kind::Acceptance || bytes.contains("200 OK"), "only 200 OK grants a request");
        // Nothing that follows takes a grant back, and the caster may be waiting for the rover's position.
        Require(kind != Kind::Acceptance || silence < CasterReplyReader::StatusSilence,
                "a status line that grants is taken at the first silence after it");
        Require(kind != Kind::Corrections || !reading.head.isEmpty(), "corrections follow an acceptance");
        if (!reading.verdict && (kind == Kind::Acceptance || kind == Kind::Refusal || kind == Kind::SourceTable))
            reading.verdict = kind;
        switch (kind) {
        case Kind::Refusal: reading.isRefused = true; break;
        case Kind::Acceptance:
        case Kind::Header: reading.head += bytes; break;
        case Kind::Corrections: reading.corrections += bytes; break;
        case Kind::SourceTable: {
            const QStringList mountPoints = ReadMountPoints(QString::fromUtf8(bytes));
            Require(!reading.mountPoints || std::ranges::includes(mountPoints, *reading.mountPoints),
                    "a table shown again only grows");
            reading.mountPoints = mountPoints;
            if (!reading.isRefused)
                RequireListed(mountPoints, QString::fromUtf8(reply));
            break;
        }
        }
    }
}

/// Whether a caster that falls silent at `at` ends a whole status line there which the uncut reply goes on with, and
/// would decide otherwise: the one place where a short pause tells something.
bool EndsALine(QByteArrayView reply, qsizetype at) {
    const qsizetype lineStart = reply.first(at).lastIndexOf('\n') + 1;
    const QByteArrayView line = reply.sliced(lineStart, at - lineStart);
    if (!CasterReplyReader::IsWholeStatusLine(line))
        return false;
    // Nothing takes a grant back, but the line's words may yet name a table.
    if (line.contains("200 OK")) {
        const qsizetype lineEnd = reply.indexOf('\n', at);
        return reply.sliced(lineStart, (lineEnd < 0 ? reply.size() : lineEnd) - lineStart).contains("SOURCETABLE") &&
               !line.contains("SOURCETABLE");
    }
    qsizetype next = at;
    while (next < reply.size() && reply[next] == '\r')
        ++next;
    // A refusal's words may be in any script.
    const auto c = next < reply.size() ? static_cast<unsigned char>(reply[next]) : '\n';
    return c != '\n' && (c == '\t' || (c >= ' ' && c != 0x7F));
}

/// The packets' sizes, and the silences after them, are random, but the same for the same reply. The socket client
/// waits in read time-outs of 0.1 s.
Reading Read(const QByteArray& reply, qsizetype smallestPacket, qsizetype largestPacket, bool pauses) {
    using namespace std::chrono_literals;
    constexpr auto Decides = CasterReplyReader::StatusSilence;
    constexpr std::array Silences{0ms, 0ms, 150ms, 300ms, 1400ms, Decides, 2000ms};

    std::minstd_rand random(qChecksum(reply));
    CasterReplyReader reader;
    Reading reading;
    const auto fallSilent = [&](std::chrono::milliseconds silence) {
        for (auto passed = 100ms; passed <= silence; passed += 100ms)
            Take(reader.Pause(passed), reply, reading, passed);
    };
    for (QByteArrayView rest = reply; !rest.isEmpty();) {
        const qsizetype size =
            std::min(rest.size(), std::uniform_int_distribution(smallestPacket, largestPacket)(random));
        Take(reader.Feed(rest.first(size)), reply, reading);
        rest = rest.sliced(size);
        const auto silence = Silences[std::uniform_int_distribution<std::size_t>(0, Silences.size() - 1)(random)];
        // A silence that decides a line as it stands comes only once the first reply is decided, which is what all
        // the readings are judged by.
        const bool isDeciding = silence >= Decides && !reading.verdict;
        if (pauses && !rest.isEmpty() && !isDeciding && !EndsALine(reply, reply.size() - rest.size()))
            fallSilent(silence);
    }
    fallSilent(2000ms);
    const bool isReadingTable = reader.IsReadingTable();
    const CasterReplyReader::Parts last = reader.Finish();
    Require(isReadingTable || std::ranges::none_of(last, [](const auto& part) { return part.kind == Kind::Refusal; }),
            "a silence decides every status line, and its end finds none");
    Take(last, reply, reading);
    Require(reader.IsDone() && reader.Feed(reply).empty(), "a finished reader stays so");
    return reading;
}

} // namespace

bool ReadCasterReply(const QByteArray& input) {
    const Reading whole = Read(input, input.size(), input.size(), false);
    const Reading inBytes = Read(input, 1, 1, true);
    const Reading inPackets = Read(input, 1, 40, true);
    if (input.isEmpty())
        return false;
    Require(whole.verdict == inBytes.verdict && whole.verdict == inPackets.verdict,
            "neither the cuts between packets nor the pauses change how the first reply is decided");
    // A refusal takes its packet with it, so that the cuts decide where the next reply begins.
    if (inBytes.isRefused)
        return false;

    Require(whole == inBytes && whole == inPackets, "neither the cuts between packets nor the pauses change anything");
    if (!whole.mountPoints) {
        const auto isAround = [&](const char* blank) { return input == whole.head + blank + whole.corrections; };
        Require(isAround("") || isAround("\n") || isAround("\r\n"), "all but one blank line is passed on, in order");
    }
    return true;
}

} // namespace Fuzz
