#include "engine/core/RichText.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QRegularExpression>

namespace Fuzz {
namespace {

using namespace Engine::RichText;

/// What a label shows for styled text, which may have no other tags and entities than those that we write.
QString Shown(QString styled) {
    static const QRegularExpression font(R"(<font (?:size="[1-7]"|color="#[0-9a-f]{8}")>|</font>)");
    static const QRegularExpression markup(R"([<>"]|&(?!(?:lt|gt|quot|amp);))");
    Require(styled.count("<font") == styled.count("</font>"), "every tag is closed");
    styled.remove(font).replace("<br>", "\n").replace("&nbsp;", " ");
    Require(!styled.contains(markup), "nothing else becomes markup");
    return styled.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

} // namespace

/// Text without a tag of ours counts as refused.
bool ReadRichText(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    const QString plain = ToPlain(text);
    Require(Shown(ToStyled(text)) == QString(plain).remove('\r'), "a label shows the plain text");

    static const QRegularExpression ansiColor("\x1b\\[(?:38;2;\\d+;\\d+;\\d+|39)m");
    Require(text.contains('\x1b') || ToAnsi(text).remove(ansiColor) == plain, "a terminal shows the plain text");

    const QString quoted = "<color=red>[" + Literal(text) + "]</color>";
    Require(ToPlain(quoted) == '[' + text + ']', "a literal is shown as it is");
    Require(ToStyled(quoted).count("<font") == 1, "a literal neither opens nor closes a style");
    return plain != QString(text).replace("<<", "<");
}

} // namespace Fuzz
