#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"

#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace Quorvel::Common::DroxNtrip {
namespace {

using Kind = CasterReplyPart::Kind;
using Reading = std::map<Kind, QByteArray>;

/// The bytes of each kind, joined, when `reply` comes in packets of `packetSize`.
Reading Read(const QByteArray& reply, qsizetype packetSize) {
    Reading reading;
    const auto take = [&](const CasterReplyReader::Parts& parts) {
        for (const auto& [kind, bytes] : parts)
            reading[kind] += bytes;
    };
    CasterReplyReader reader;
    for (qsizetype at = 0; at < reply.size(); at += packetSize)
        take(reader.Feed(reply.mid(at, packetSize)));
    take(reader.Finish());
    return reading;
}

TEST(CasterReplyReader, ReadsAReplyAlikeHoweverItIsCut) {
    const QByteArray icy = "ICY 200 OK\r\n";
    const QByteArray http = "HTTP/1.1 200 OK\r\n";
    const QByteArray headers = "Server: Some caster/2.0\r\nContent-Type: gnss/data\r\n";
    const QByteArray rtcm = QByteArray::fromHex("d300133ed00d0a0d0a00") + "200 OK\r\nENDSOURCETABLE";
    const QByteArray rtcm2 = "fABgqL~}Y@Zd"; // The older format looks like text.
    const QByteArray records = "STR;A;x\r\nENDSOURCETABLE";
    const QByteArray tableHead = "SOURCETABLE 200 OK\r\n" + headers + "\r\n";
    const QByteArray denial = "HTTP/1.0 401 Unauthorized\r\n";

    const std::vector<std::pair<QByteArray, Reading>> cases{
        {icy + rtcm, {{Kind::Acceptance, icy}, {Kind::Corrections, rtcm}}},
        {icy + "\r\n" + rtcm, {{Kind::Acceptance, icy}, {Kind::Corrections, rtcm}}},
        {icy + rtcm2, {{Kind::Acceptance, icy}, {Kind::Corrections, rtcm2}}},
        {http + headers + "\r\n\r\n" + rtcm,
         {{Kind::Acceptance, http}, {Kind::Header, headers}, {Kind::Corrections, "\r\n" + rtcm}}},
        {tableHead + records, {{Kind::SourceTable, tableHead + records}}},
        {tableHead + "STR;A;x\r\nSTR;CUT_SH", {{Kind::SourceTable, tableHead + "STR;A;x\r\n"}}},
        {http + "\r\n" + records, {{Kind::Acceptance, http}, {Kind::SourceTable, http + "\r\n" + records}}},
        {denial, {{Kind::Refusal, denial}}},
        {"ICY 20", {{Kind::Refusal, "ICY 20"}}},
        {icy + "Content-Ty", {{Kind::Acceptance, icy}, {Kind::Header, "Content-Ty"}}},
        {"\xFF\xFE junk", {{Kind::Refusal, "\xFF\xFE junk"}}},
    };
    for (const auto& [reply, expected] : cases) {
        for (qsizetype packetSize = 1; packetSize <= reply.size(); ++packetSize)
            ASSERT_EQ(Read(reply, packetSize), expected) << reply.toStdString() << " in packets of " << packetSize;
    }
}

TEST(CasterReplyReader, TakesAStatusLineThatAPauseEnds) {
    CasterReplyReader reader;
    EXPECT_TRUE(reader.Feed("ICY 200 OK").empty());
    const auto accepted = reader.Pause();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].kind, Kind::Acceptance);
    EXPECT_EQ(accepted[0].bytes, "ICY 200 OK");
    EXPECT_TRUE(reader.Pause().empty());

    const auto late = reader.Feed(QByteArray("\r\n\xD3\x00", 4));
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].kind, Kind::Corrections);
    EXPECT_EQ(late[0].bytes, QByteArray("\xD3\x00", 2)) << "a line break that comes late ends the status line";

    CasterReplyReader refused;
    refused.Feed("HTTP/1.0 401 Unauthorized");
    EXPECT_EQ(refused.Pause().at(0).kind, Kind::Refusal);
    EXPECT_TRUE(refused.AwaitsReply());
}

TEST(CasterReplyReader, HoldsNoMoreThanItsLimits) {
    const QByteArray endless(CasterReplyReader::MaxTableSize + 1, 'x');
    const std::vector<std::pair<QByteArray, Kind>> cases{{"HTTP/", Kind::Refusal},
                                                         {"ICY 200 OK\r\nServer: ", Kind::Corrections},
                                                         {"SOURCETABLE 200 OK\r\n", Kind::SourceTable}};
    for (const auto& [start, kind] : cases) {
        CasterReplyReader reader;
        reader.Feed(start);
        const auto parts = reader.Feed(endless);
        ASSERT_EQ(parts.size(), 1u) << start.toStdString();
        EXPECT_EQ(parts[0].kind, kind);
    }
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
