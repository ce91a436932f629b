#include "engine/core/RichText.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace Engine::RichText {
namespace {

constexpr qsizetype LongestTag = 32;

struct Style {
    std::optional<QColor> color;
    std::optional<int> size;
};

struct Run {
    QString text;
    Style style;
};

std::optional<QColor> ParseColor(QStringView value) {
    const QStringView digits = value.startsWith('#') ? value.mid(1) : value;
    bool isHex = false;
    const uint number = digits.toUInt(&isHex, 16);
    if (isHex && digits.size() == 6)
        return QColor::fromRgb(number);
    if (isHex && digits.size() == 8)
        return QColor::fromRgba(number >> 8 | number << 24);
    const QColor named = QColor::fromString(value);
    return named.isValid() ? std::optional(named) : std::nullopt;
}

std::optional<int> ParseSize(QStringView value) {
    const int size = value.toInt();
    return size > 0 ? std::optional(size) : std::nullopt;
}

/// The colours and sizes whose tags are open.
class StyleStack {
public:
    /// False when `tag` is none of ours, or closes nothing.
    bool Apply(QStringView tag) {
        if (tag.startsWith(u"color="))
            return Push(_colors, ParseColor(tag.mid(6)));
        if (tag.startsWith(u"size="))
            return Push(_sizes, ParseSize(tag.mid(5)));
        return (tag == u"/color" && Pop(_colors)) || (tag == u"/size" && Pop(_sizes));
    }

    Style Current() const { return {Top(_colors), Top(_sizes)}; }

private:
    template <typename T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    template <typename T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::vector<QColor> _colors;
    std::vector<int> _sizes;
};

std::vector<Run> Parse(QStringView markup) {
    std::vector<Run> runs(1);
    StyleStack styles;
    while (!markup.isEmpty()) {
        const qsizetype tagEnd = markup.startsWith('<') ? markup.left(LongestTag).indexOf('>') : -1;
        if (tagEnd > 0 && styles.Apply(markup.sliced(1, tagEnd - 1))) {
            runs.push_back({{}, styles.Current()});
            markup = markup.sliced(tagEnd + 1);
        } else {
            runs.back().text += markup.front();
            markup = markup.sliced(markup.startsWith(u"<<") ? 2 : 1);
        }
    }
    std::erase_if(runs, [](const Run& run) { return run.text.isEmpty(); });
    return runs;
}

/// Styled text knows seven font sizes; this is the nearest.
int FontStep(int size) {
    constexpr std::array scales{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    const auto distance = [size](double scale) { return std::abs(scale * NormalSize - size); };
    return static_cast<int>(std::ranges::min_element(scales, {}, distance) - scales.begin()) + 1;
}

QString StyledRun(const Run& run) {
    QString text = run.text.toHtmlEscaped().remove('\r').replace('\n', "<br>").replace("  ", "&nbsp; ");
    if (run.style.size)
        text = QString("<font size=\"%1\">").arg(FontStep(*run.style.size)) + text + "</font>";
    if (run.style.color)
        text = "<font color=\"" + run.style.color->name(QColor::HexArgb) + "\">" + text + "</font>";
    return text;
}

QString AnsiRun(const Run& run) {
    if (!run.style.color)
        return run.text;
    const QColor color = *run.style.color;
    return QString("\x1b[38;2;%1;%2;%3m").arg(color.red()).arg(color.green()).arg(color.blue()) + run.text + "\x1b[39m";
}

template <typename Render>
QString Convert(const QString& markup, Render render) {
    QString result;
    for (const Run& run : Parse(markup))
        result += render(run);
    return result;
}

} // namespace

QString Literal(QString text) {
    return text.replace('<', "<<");
}

QString ToStyled(const QString& markup) {
    return Convert(markup, StyledRun);
}

QString ToAnsi(const QString& markup) {
    return Convert(markup, AnsiRun);
}

QString ToPlain(const QString& markup) {
    return Convert(markup, [](const Run& run) { return run.text; });
}

} // namespace Engine::RichText
