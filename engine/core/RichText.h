#pragma once

#include <QString>

/// The app's markup: <color=name>, <color=#RRGGBB[AA]> (the # may be left out) and <size=N>, each with its closing
/// tag, and "<<" for a literal "<". Everything else is text.
namespace Engine::RichText {

/// The value of <size=...> that means the label's own size.
constexpr int NormalSize = 34;

/// `text` as markup that shows exactly it. For whatever comes from outside, such as a project's name.
QString Literal(QString text);

/// For a Qt Quick Text of the format StyledText.
QString ToStyled(const QString& markup);

/// For a terminal.
QString ToAnsi(const QString& markup);

QString ToPlain(const QString& markup);

} // namespace Engine::RichText
