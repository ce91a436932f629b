/*
 * Formats log lines with coloured tags and passes them to the engine's log. The public methods in
 * the header turn their values into text and end in Write, handing on the origin so that a line
 * points to its caller.
 */
#include "Scripts/Common/Log.h"

#include <QRegularExpression>

namespace Quorvel::Common::Debug {
namespace {

/// The last name of a plain member access such as "Settings::viewMode"; any other expression as it is.
QString MemberName(const QString& expression) {
    // "a.b->c" gives "c", while "f(x).y" does not match because of its parentheses and is kept
    // whole.
    static const QRegularExpression memberAccess(R"(^(?:\w*(?:::|\.|->))*(\w+)$)");
    const auto match = memberAccess.match(expression);
    return match.hasMatch() ? match.captured(1) : expression;
}

} // namespace

QString LOG::Colorize(const QString& text, const QString& color) {
    return "<color=" + color + '>' + text + "</color>";
}

void LOG::PrintSpliter(const QString& color, const Origin& origin) {
    Write("[Quorvel Spliter] ", color, QString(50, '='), origin);
}

void LOG::Write(const QString& tag, const QString& color, const QString& message, const Origin& origin) {
    Engine::LogStream::Info(Colorize(tag, color) + message, origin);
}

void LOG::WriteExpression(const QString& expression, const std::function<QString()>& read, const Origin& origin) {
    QString name = "UnknownName";
    QString value = "UnknownValue";
    try {
        // The read comes first because it may throw; then neither placeholder has been replaced,
        // and the line shows UnknownName with UnknownValue.
        value = read();
        name = MemberName(expression);
    } catch (const std::exception& error) {
        Trace(error.what());
    }
    PrintVariable(name, Colorize(value, "red"), origin);
}

} // namespace Quorvel::Common::Debug
