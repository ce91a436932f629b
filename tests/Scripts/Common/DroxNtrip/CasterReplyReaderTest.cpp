/*
 * Checks that CasterReplyReader sorts a caster's reply into status, headers, refusal, corrections
 * and source table alike however the bytes arrive. Read plays the socket client: it feeds the
 * pieces, reports silences, and gathers the parts into a Reading with the login scrubbed from the
 * logged text. Cuts splits a reply in many ways, and the first test runs a list of replies through
 * both. The other tests drive a reader directly, for single status lines, a table that pauses and
 * grows, and input past the size limits.
 */
#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"

#include "Scripts/Common/DroxNtrip/LoginScrubber.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace Quorvel::Common::DroxNtrip {
namespace {

using namespace std::chrono_literals;
using Kind = CasterReplyPart::Kind;

/// What the app makes of a reply.
struct Reading {
    bool isAccepted = false;
    bool isRefused = false;
    QByteArray said; ///< All that is logged of what the caster said, in order, but for a table, without the login.
    QByteArray corrections;
    QByteArray table; ///< The last one reported.

    // Compares all the fields, so an expected Reading must state each one that is not false or
    // empty.
    bool operator==(const Reading&) const = default;

    // GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails.
    friend void PrintTo(const Reading& reading, std::ostream* out) {
        *out << (reading.isAccepted ? "accepted " : "") << (reading.isRefused ? "refused " : "") << "said "
             << testing::PrintToString(reading.said) << ", corrections " << testing::PrintToString(reading.corrections)
             << ", table " << testing::PrintToString(reading.table);
    }
};

const QByteArray User = "user";
const QByteArray Password = "pass";

/// Reads a reply that comes in `pieces`, with a silence of `pause` after each, as the socket client waits: in read
/// time-outs of 0.1 s. A pause of 0 is none. The caster then falls silent for good, and closes.
Reading Read(const QByteArrayList& pieces, std::chrono::milliseconds pause) {
    CasterReplyReader reader;
    // As the socket client scrubs.
    LoginScrubber scrubber({(User + ':' + Password).toBase64(QByteArray::OmitTrailingEquals), Password,
                            Password.toBase64(QByteArray::OmitTrailingEquals)});
    Reading reading;
    // The ASSERT macros return without a value, so they fit in this lambda but not in Read itself.
    // A failure leaves the lambda alone; Read carries on with the next piece.
    const auto take = [&](const CasterReplyReader::Parts& parts) {
        for (const auto& [kind, bytes] : parts) {
            ASSERT_FALSE(bytes.isEmpty());
            ASSERT_TRUE(reading.table.isEmpty() || (kind == Kind::SourceTable && bytes.startsWith(reading.table)))
                << "only a fuller table may follow a table";
            switch (kind) {
            // The accepting line is logged as well, hence the fall through.
            case Kind::Acceptance: reading.isAccepted = true; [[fallthrough]];
            case Kind::Header: reading.said += scrubber.Pass(bytes); break;
            case Kind::Refusal:
                reading.isRefused = true;
                reading.said += scrubber.Pass(bytes);
                break;
            case Kind::Corrections: reading.corrections += bytes; break;
            // Replaces rather than appends, because each report holds the table from its start.
            case Kind::SourceTable: reading.table = bytes; break;
            }
        }
    };
    // `passed` is the whole silence so far, not the last step: 300 ms gives calls with 100, 200
    // and 300, 150 ms gives one with 100, and 0 ms gives none.
    const auto fallSilent = [&](std::chrono::milliseconds silence) {
        for (auto passed = 100ms; passed <= silence; passed += 100ms)
            take(reader.Pause(passed));
    };
    for (const QByteArray& piece : pieces) {
        take(reader.Feed(piece));
        fallSilent(pause);
    }
    // Long enough to settle a status line that is still undecided, before Finish ends the reply.
    fallSilent(1500ms);
    take(reader.Finish());
    // Comes last, as the scrubber may still hold bytes that could have begun a login.
    reading.said += scrubber.Flush();
    return reading;
}

/// Every way of cutting `reply` in two, and of cutting it into single bytes.
std::vector<QByteArrayList> Cuts(const QByteArray& reply) {
    // A reply of n bytes gives n - 1 cuts in two, neither piece empty, and one list of single
    // bytes: "ICY 20" gives 5 + 1 lists.
    std::vector<QByteArrayList> cuts;
    for (qsizetype at = 1; at < reply.size(); ++at)
        cuts.push_back({reply.first(at), reply.sliced(at)});
    QByteArrayList bytes;
    for (const char byte : reply)
        bytes.append(QByteArray(1, byte));
    cuts.push_back(bytes);
    return cuts;
}

TEST(CasterReplyReader, ReadsAReplyAlikeHoweverItIsCutAndPaused) {
    const QByteArray icy = "ICY 200 OK\r\n";
    const QByteArray http = "HTTP/1.1 200 OK\r\n";
    const QByteArray headers = "Server: Some caster/2.0\r\nContent-Type: gnss/data\r\n";
    // Line breaks, a status and an end mark within the corrections mislead a reader that looks for text in them.
    const QByteArray rtcm = QByteArray::fromHex("d300133ed00d0a0d0a00") + "200 OK\r\nENDSOURCETABLE";
    const QByteArray rtcm2 = "fABgqL~}Y@Zd"; // The older format looks like text.
    const QByteArray tableHead = "SOURCETABLE 200 OK\r\n" + headers + "\r\n";
    const QByteArray records = "STR;A;x\r\nCAS;c\r\nSTR;B;y\r\n";
    const QByteArray denial = "HTTP/1.0 401 Unauthorized\r\n";
    // Quotes the login that Read gives to the scrubber, so the expected text has *** in its place.
    const QByteArray quotingDenial = "HTTP/1.1 401 Unauthorized\r\nContent-Type: text/html\r\n\r\n<p>You sent: GET /A "
                                     "HTTP/1.1\r\nAuthorization: Basic dXNlcjpwYXNz\r\n</p>";
    const QByteArray otherDenial = "HTTP/1.0 401 Authorization Required";
    const QByteArray welcome = "ICY 200 OK Welcome";
    const QByteArray established = "HTTP/1.1 200 OK Connection established";

    // Pairs each reply with what must come of it. In an accepted stream the blank line that ends
    // the headers is in neither `said` nor `corrections`, while a second one already counts as
    // corrections. A table that breaks off inside a record is expected up to its last whole line.
    const std::vector<std::pair<QByteArray, Reading>> cases{
        // As casters answer a request for corrections.
        {icy + rtcm, {.isAccepted = true, .said = icy, .corrections = rtcm}},
        {icy + "\r\n" + rtcm, {.isAccepted = true, .said = icy, .corrections = rtcm}},
        {icy + rtcm2, {.isAccepted = true, .said = icy, .corrections = rtcm2}},
        {http + headers + "\r\n\r\n" + rtcm,
         {.isAccepted = true, .said = http + headers, .corrections = "\r\n" + rtcm}},
        {"ICY 200 OK" + rtcm, {.isAccepted = true, .said = "ICY 200 OK", .corrections = rtcm}},
        {"ICY 200 OK", {.isAccepted = true, .said = "ICY 200 OK"}},
        {"ICY 200 OK\r", {.isAccepted = true, .said = "ICY 200 OK\r"}},
        {"ICY 200 OK ", {.isAccepted = true, .said = "ICY 200 OK "}},
        {"HTTP/1.0 200 OK\t", {.isAccepted = true, .said = "HTTP/1.0 200 OK\t"}},
        {"ICY 200 OK " + rtcm, {.isAccepted = true, .said = "ICY 200 OK ", .corrections = rtcm}},
        {"HTTP/1.0 200 OK\t\r\n" + rtcm, {.isAccepted = true, .said = "HTTP/1.0 200 OK\t\r\n", .corrections = rtcm}},
        {icy + "Content-Ty", {.isAccepted = true, .said = icy + "Content-Ty"}},
        // With words after "OK", which may be followed by nothing, by a frame, or by a line break late.
        {welcome, {.isAccepted = true, .said = welcome}},
        {"ICY 200 OK, welcome", {.isAccepted = true, .said = "ICY 200 OK, welcome"}},
        {established + rtcm, {.isAccepted = true, .said = established, .corrections = rtcm}},
        {welcome + "\r\n" + rtcm, {.isAccepted = true, .said = welcome + "\r\n", .corrections = rtcm}},
        {"Welcome 200 OK" + rtcm, {.isAccepted = true, .said = "Welcome 200 OK", .corrections = rtcm}},
        {http + "\r\nST", {.isAccepted = true, .said = http, .corrections = "ST"}},
        // As they send their table.
        {tableHead + records + "ENDSOURCETABLE", {.table = tableHead + records + "ENDSOURCETABLE"}},
        {tableHead + records, {.table = tableHead + records}},
        {tableHead + records + "STR;CUT_SH", {.table = tableHead + records}},
        {http + "\r\n" + records + "ENDSOURCETABLE",
         {.isAccepted = true, .said = http, .table = http + "\r\n" + records + "ENDSOURCETABLE"}},
        // As they refuse.
        {denial, {.isRefused = true, .said = denial}},
        {quotingDenial, {.isRefused = true, .said = QByteArray(quotingDenial).replace("dXNlcjpwYXNz", "***")}},
        {otherDenial, {.isRefused = true, .said = otherDenial}},
        {otherDenial + "\r\n\r\n", {.isRefused = true, .said = otherDenial + "\r\n\r\n"}},
        {"HTTP/1.1 503 Dienst nicht verfügbar", {.isRefused = true, .said = "HTTP/1.1 503 Dienst nicht verfügbar"}},
        // The password's own Base64 ("cGFzcw"), which the login's does not hold.
        {"HTTP/1.0 401 Unauthorized\r\n\r\npw=cGFzcw==", {.isRefused = true, .said = denial + "\r\npw=***=="}},
        {"ICY 20", {.isRefused = true, .said = "ICY 20"}},
        {"ICY 200", {.isRefused = true, .said = "ICY 200"}},
        {"HTTP/1.1 200 Ok", {.isRefused = true, .said = "HTTP/1.1 200 Ok"}},
        {"\xFF\xFE junk", {.isRefused = true, .said = "\xFF\xFE junk"}},
    };
    for (const auto& [reply, expected] : cases) {
        ASSERT_EQ(Read({reply}, 0ms), expected) << reply.toStdString() << " whole";
        // These pauses stay below the 1.5 s that settle a status line, so they must change
        // nothing. A table may be reported early after 1 s, but the fuller report replaces it in
        // the Reading.
        for (const auto pause : {0ms, 150ms, 300ms, 1400ms}) {
            for (const QByteArrayList& pieces : Cuts(reply)) {
                ASSERT_EQ(Read(pieces, pause), expected) << testing::PrintToString(pieces.join('|').toStdString())
                                                         << " with pauses of " << pause.count() << " ms";
            }
        }
        // A silence that long decides a status line by what came: a refusal unless that holds "200 OK".
        for (const auto pause : {1500ms, 2000ms}) {
            for (qsizetype at = 1; at < reply.size(); ++at) {
                const QByteArrayList pieces{reply.first(at), reply.sliced(at)};
                const Reading paused = Read(pieces, pause);
                const std::string trace = testing::PrintToString(pieces.join('|').toStdString()) + " with a pause of " +
                                          std::to_string(pause.count()) + " ms";
                // Once the first piece holds the grant, the silence has nothing left to decide.
                // Cut earlier, as into "ICY 20" and "0 OK", the reply is refused during the pause.
                if (pieces[0].contains("200 OK")) {
                    ASSERT_EQ(paused, expected) << trace;
                } else {
                    ASSERT_TRUE(paused.isRefused) << trace;
                    // Corrections that still come through may lack their beginning, or be empty,
                    // but must be an unbroken tail of the expected ones.
                    ASSERT_TRUE(expected.corrections.endsWith(paused.corrections)) << trace;
                }
            }
        }
    }
}

// Holds the static check and the reader to the same answer. "HTTP/1.1 200 O" may still become a
// grant and has to wait, while "HTTP/1.1 200 Ok" no longer can and is decided.
TEST(CasterReplyReader, TakesAStatusLineThatASilenceEndsOnlyWhenItIsWhole) {
    const std::vector<std::pair<QByteArray, bool>> cases{
        {"ICY 200 OK", true},
        {"HTTP/1.0 200 OK\r", true},
        {"SOURCETABLE 200 OK", true},
        {"ICY 200 OK \t", true},
        {"HTTP/1.1 401 Unauthorized", true},
        // A refusal in any words, or none.
        {"HTTP/1.1 401 Unauthoriz", true},
        {"HTTP/1.0 401 Authorization Required", true},
        {"HTTP/1.0 503", true},
        {"HTTP/1.1 200 Ok", true},
        // Nothing that follows takes a grant back.
        {"ICY 200 OK Welcome", true},
        {"ICY 200 OK, but", true},
        {"HTTP/2 200 OK", true},
        {"Welcome 200 OK", true},
        {"ICY 20", false},
        {"ICY 200", false},
        {"HTTP/1.1 200 O", false},
        {"HTTP/1.1 4011", false},
        {"HTTP/1.1 4x1 Unauthorized", false},
        {"Welcome", false},
    };
    for (const auto& [line, isWhole] : cases) {
        EXPECT_EQ(CasterReplyReader::IsWholeStatusLine(line), isWhole) << line.toStdString();
        CasterReplyReader reader;
        reader.Feed(line);
        // The status line of a source table is not reported as a part of its own, so
        // IsReadingTable shows that it was taken.
        const bool isTaken = !reader.Pause(1400ms).empty() || reader.IsReadingTable();
        EXPECT_EQ(isTaken, isWhole) << line.toStdString();
        // Pauses again just when nothing was taken: at StatusSilence even an unfinished line must
        // yield a part.
        EXPECT_TRUE(isTaken || !reader.Pause(CasterReplyReader::StatusSilence).empty())
            << line.toStdString() << " is waited on for ever";
    }
}

TEST(CasterReplyReader, ShowsATableThatFallsSilentAndAgainWhenItGrows) {
    CasterReplyReader reader;
    const QByteArray head = "SOURCETABLE 200 OK\r\n\r\nSTR;A;x\r\nSTR;B";
    // Nothing is reported while the table has had neither its end mark nor a silence of 1 s.
    EXPECT_TRUE(reader.Feed(head).empty());
    EXPECT_TRUE(reader.Pause(900ms).empty());
    const auto early = reader.Pause(1s);
    ASSERT_EQ(early.size(), 1u);
    // The unfinished record "STR;B" is held back until a later report has the whole line.
    EXPECT_EQ(early[0].bytes, "SOURCETABLE 200 OK\r\n\r\nSTR;A;x\r\n");
    EXPECT_TRUE(reader.Pause(5s).empty()) << "the same table once";
    EXPECT_TRUE(reader.IsReadingTable());

    const auto whole = reader.Feed(";y\r\nENDSOURCETABLE\r\n");
    ASSERT_EQ(whole.size(), 1u);
    // Starts again from the status line and stops at the end mark, without the line break after
    // it.
    EXPECT_EQ(whole[0].bytes, head + ";y\r\nENDSOURCETABLE");
    EXPECT_TRUE(reader.IsDone());
}

TEST(CasterReplyReader, HoldsNoMoreThanItsLimits) {
    // One byte over the table's limit and without a line break, so size alone must force a report;
    // no Pause or Finish follows. An endless status line becomes a refusal, an endless header line
    // is passed on as corrections, and an endless table is reported as a table.
    const QByteArray endless(CasterReplyReader::MaxTableSize + 1, 'x');
    const std::vector<std::pair<QByteArray, Kind>> cases{{"HTTP/", Kind::Refusal},
                                                         {"ICY 200 OK\r\nServer: ", Kind::Corrections},
                                                         {"SOURCETABLE 200 OK\r\n", Kind::SourceTable}};
    for (const auto& [start, kind] : cases) {
        CasterReplyReader reader;
        // Parts that `start` itself yields, such as the acceptance, are dropped here, so the count
        // below concerns the long piece alone.
        reader.Feed(start);
        const auto parts = reader.Feed(endless);
        ASSERT_EQ(parts.size(), 1u) << start.toStdString();
        EXPECT_EQ(parts[0].kind, kind);
    }
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
