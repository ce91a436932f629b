/*
 * Checks how the YAML table of health codes is read and which inputs are refused. YamlRoot::Parse
 * turns the text into groups of codes, and ToCodeTable joins these into one table keyed by the
 * 64-bit code. Input that is malformed, or small but costly to expand, must end in an
 * Engine::Error.
 */
#include "Scripts/UI/HMS/HmsCodes.h"

#include "engine/core/Error.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Quorvel::UI {
namespace {

TEST(HmsCodes, ReadsEveryCodeOfEveryGroupAndKeepsTheFirstOfARepeat) {
    const YamlRoot root = YamlRoot::Parse(R"(
version: 1.2
vendor: unknown keys are passed over
codes:
  - 0x00040003: &first {module: LiDAR, level: error, translate: {en: First, zh: 第一}}
    262403: {translate: {en: Decimal}}
  -
  - 0x40003: {translate: {en: Second}}
    0xFFFFFFFFFFFFFFFF: *first
    010:
)")
                              .value();
    const HmsCodeTable table = ToCodeTable(root);

    // Four codes remain: the repeated 0x40003 keeps its first entry, 262403 equals 0x40103, the
    // alias fills the largest 64-bit key, and 010 is read as decimal 10 with an empty entry. The
    // empty list item adds nothing.
    EXPECT_EQ(root.version, "1.2");
    EXPECT_EQ(table.size(), 4U);
    const HmsCodeData& first = table.at(0x40003);
    EXPECT_EQ((QStringList{first.module, first.level, first.Translate.en, first.Translate.zh}),
              (QStringList{"LiDAR", "error", "First", "第一"}));
    EXPECT_EQ(table.at(0x40103).Translate.en, "Decimal");
    EXPECT_EQ(table.at(UINT64_MAX).Translate.en, "First");
    EXPECT_EQ(table.at(10).Translate.en, "");
}

TEST(HmsCodes, RefusesWhatIsNoTableOrWouldCostTooMuchToRead) {
    QByteArray laughs = "l0: &l0 [ha, ha]\n";
    // Each level names the one before it twice, so a few hundred bytes of text would unfold to
    // 2^28 words at level 27.
    for (int level = 1; level < 28; ++level)
        laughs += QString("l%1: &l%1 [*l%2, *l%2]\n").arg(level).arg(level - 1).toUtf8();

    // Some cases sit right at a bound: 0x1 with sixteen zeros is 2^64, one more than fits, and the
    // huge file is a plain YAML comment one byte over the limit. The long text is 100,000 bytes
    // used a hundred times, so copies would take 10 MB.
    const std::map<std::string, QByteArray> cases{
        {"malformed", "codes: [{0x1: {"},
        {"a web page", "<html>Not found</html>"},
        {"codes that are no list", "codes: {1: {}}"},
        {"a negative code", "codes: [{-1: {}}]"},
        {"a code over 64 bits", "codes: [{0x10000000000000000: {}}]"},
        {"a list for a text", "codes: [{1: {translate: {en: [a]}}}]"},
        {"deep nesting", "x: " + QByteArray(20'000, '[') + QByteArray(20'000, ']')},
        {"an alias of itself", "x: &x [*x]"},
        {"aliases of aliases", laughs},
        {"many aliases of a long text",
         "x: &x " + QByteArray(100'000, 'a') + "\ncodes:\n" + QByteArray("- 1: {module: *x}\n").repeated(100)},
        {"a huge file", "#" + QByteArray(YamlRoot::LargestBytes, ' ')},
    };
    for (const auto& [name, yaml] : cases)
        EXPECT_THROW(YamlRoot::Parse(yaml), Engine::Error) << name;
}

} // namespace
} // namespace Quorvel::UI
