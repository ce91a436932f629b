/*
 * Checks the conversions between text and structured data: colour and size tags to styled HTML,
 * positional formatting, and JSON in both directions. Malformed input must come out escaped,
 * unchanged or empty rather than raise an error.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/RichText.h"
#include "tests/support/Printers.h"

namespace {

using namespace Engine;

TEST(RichTextTest, OurTagsBecomeStylesAndAllElseIsEscaped) {
    // Eight hex digits are read as RRGGBBAA and written with alpha first, so B2B2B280 becomes
    // #80b2b2b2. A tag whose colour can't be read is escaped together with its closing tag.
    const std::pair<QString, QString> cases[] = {
        {"a <color=#1890ff>b</color>", "a <font color=\"#ff1890ff\">b</font>"},
        {"<color=B2B2B280>b</color>", "<font color=\"#80b2b2b2\">b</font>"},
        {"a\r\n<color=grey><size=26>b</size></color>",
         "a<br><font color=\"#ff808080\"><font size=\"2\">b</font></font>"},
        {"<img src=x> & <b>", "&lt;img src=x&gt; &amp; &lt;b&gt;"},
        {"<color=\"><a>x</color>", "&lt;color=&quot;&gt;&lt;a&gt;x&lt;/color&gt;"},
        {"<color=red>open", "<font color=\"#ffff0000\">open</font>"},
    };
    for (const auto& [markup, styled] : cases)
        EXPECT_EQ(RichText::ToStyled(markup), styled);
}

TEST(RichTextTest, ALiteralNeverBecomesMarkup) {
    // The name "a<" ends right before a real closing tag, so the literal must not merge with what
    // follows it.
    for (const QString name : {"<color=red>x</color>", "</color>", "a<", "<<size=9>"})
        EXPECT_EQ(RichText::ToPlain("<color=grey>" + RichText::Literal(name) + "</color>"), name);
}

TEST(FormatTest, FillsByPositionAndSurvivesABadPattern) {
    EXPECT_EQ(Format("{1}：{0:08X} {{0}}", 0x40003, QString("代码")), "代码：00040003 {0}");
    EXPECT_EQ(Format("{2} {", 1), "{2} {");
}

TEST(JsonTest, HostileTextGivesNothing) {
    // 1e999 overflows a double, and the last text nests 100000 arrays deep, which must not exhaust
    // the stack.
    for (const QByteArray& text : {QByteArray(), QByteArray("{\"a\":"), QByteArray("\"\xff\""), QByteArray("[1e999]"),
                                   QByteArray(100000, '[') + QByteArray(100000, ']')})
        EXPECT_FALSE(ParseJson(text)) << text.left(20).toStdString();
    EXPECT_FALSE(ParseJsonObject("[]"));
}

TEST(JsonTest, LimitsTheMembersOfOneObjectButNotArraysOrStrings) {
    const QByteArray member = R"("a":0,)";
    // 10000 members and one more are refused, while 10000 objects of one member pass.
    EXPECT_FALSE(ParseJson('{' + member.repeated(10000) + R"("z":0})"));
    EXPECT_TRUE(ParseJson('[' + QByteArray(R"({"a":0},)").repeated(10000) + "0]"));
    // Brackets and colons inside a string must not count, even after an escaped quote.
    EXPECT_TRUE(ParseJson(R"(["\\", "\")" + QByteArray("[{:").repeated(10000) + R"("])"));
}

TEST(JsonTest, KeepsOrderAndWritesFloatsShort) {
    EXPECT_EQ(ToCompactText({{"b", JsonNumber(0.1F)}, {"a", JsonNumber(2)}}), R"({"b":0.1,"a":2.0})");
}

} // namespace
