/*
 * Looks over the shown items once, from bottom to top, and describes each fault it finds in a line
 * of text. Controls are checked for size and place; texts for cut-off, overflow, broken words and
 * overlap with the texts before them. The checks compare scene rectangles, with small tolerances
 * for rounding and for the empty part of a line.
 */
#include "tests/support/window/LayoutCheck.h"

#include "engine/core/Format.h"
#include "tests/support/window/ItemTree.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QRegularExpression>

namespace Testing {
namespace {

constexpr double SmallestTarget = 48;
constexpr double Rounding = 1;
/// A line's box is taller than its letters.
constexpr double LineSlack = 6;

QString Describe(const QQuickItem& item) {
    const QRect rect = SceneRect(item).toRect();
    // The class name is kept up to the first underscore, which drops the suffix that QML adds:
    // QQuickText_QML_12 becomes QQuickText.
    return Engine::Format("{0} \"{1}\" at {2},{3} {4}x{5}", QString(item.metaObject()->className()).section('_', 0, 0),
                          PlainText(item).left(60), rect.x(), rect.y(), rect.width(), rect.height());
}

/// Where the letters are, which may be less or more than the item.
QRectF WrittenRect(const QQuickItem& text) {
    const QSizeF size(text.property("contentWidth").toReal(), text.property("contentHeight").toReal());
    const int alignment = text.property("horizontalAlignment").toInt() | text.property("verticalAlignment").toInt();
    // Letters 60 wide in a label of 100 leave 40 spare: they start at 0, 20 or 40 when aligned
    // left, centred or right. Letters wider than the label make the spare negative, so centred
    // ones stick out on both sides.
    const auto offset = [alignment](double spare, Qt::AlignmentFlag centre, Qt::AlignmentFlag end) {
        return alignment & centre ? spare / 2 : (alignment & end ? spare : 0);
    };
    return text.mapRectToScene({{offset(text.width() - size.width(), Qt::AlignHCenter, Qt::AlignRight),
                                 offset(text.height() - size.height(), Qt::AlignVCenter, Qt::AlignBottom)},
                                size});
}

bool Fits(const QRectF& inner, const QRectF& outer) {
    return outer.adjusted(-Rounding, -Rounding, Rounding, Rounding).contains(inner);
}

/// Whether `rect` leaves the button, card, clipping item or window that `item` is in. What scrolls may.
bool Spills(const QQuickItem& item, QRectF rect) {
    for (const QQuickItem* ancestor : Ancestors(item)) {
        const QRectF bounds = SceneRect(*ancestor);
        if (IsFlickable(*ancestor)) {
            // Content that scrolls sideways may lie anywhere, so neither this view nor what is
            // around it is asked.
            if (ancestor->property("contentWidth").toReal() > ancestor->width() + Rounding)
                return false;
            // Scrolled content may be above or below the view. From here on the rectangle takes
            // the view's own height, so only its horizontal extent is still that of the item.
            rect = {rect.x(), bounds.y(), rect.width(), bounds.height()};
        }
        const bool confines =
            IsButton(*ancestor) || ancestor->inherits("QQuickRectangle") || ancestor->clip() || !ancestor->parentItem();
        if (confines && !Fits(rect, bounds))
            return true;
    }
    return false;
}

/// The screen, panel or dialog that holds `item`. Texts of different ones may lie over each other.
const QQuickItem* WindowOf(const QQuickItem& item) {
    const auto ancestors = Ancestors(item);
    // Ancestors run from the nearest outwards, so the innermost one with a `wasOpened` property is
    // taken. Items without such an ancestor share the null result and count as being in the same
    // place.
    const auto window = std::ranges::find_if(
        ancestors, [](const QQuickItem* ancestor) { return ancestor->property("wasOpened").isValid(); });
    return window == ancestors.end() ? nullptr : *window;
}

bool Collide(const QQuickItem& one, const QQuickItem& other) {
    const QRectF common = Unclipped(one, WrittenRect(one)) & Unclipped(other, WrittenRect(other));
    // Line boxes that overlap by 5 in height pass, by 7 they collide, provided that the overlap is
    // also wider than 1.
    return common.width() > Rounding && common.height() > LineSlack && WindowOf(one) == WindowOf(other);
}

/// Whether a word is wider than the label, which then wraps in the middle of it.
bool BreaksAWord(const QQuickItem& text) {
    // Takes runs of 2 to 24 letters that stand between spaces, line ends or closing punctuation. A
    // longer run or a hyphenated word does not match at all.
    static const QRegularExpression word(R"((?<!\S)[\p{Latin}\p{Cyrillic}]{2,24}(?![^\s.,:!?]))");
    if (text.property("lineCount").toInt() < 2)
        return false;
    QFont font = text.property("font").value<QFont>();
    // A label can shrink its text to fit, and `font` then still holds the size asked for.
    // `fontInfo` has the size in use, which the widths must be measured with.
    font.setPixelSize(text.property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
    for (const QRegularExpressionMatch& match : word.globalMatch(PlainText(text))) {
        if (QFontMetricsF(font).horizontalAdvance(match.captured()) > text.width() + Rounding)
            return true;
    }
    return false;
}

// Only the first fault is told, so the order of the checks decides which.
QString TextFault(const QQuickItem& text) {
    if (text.property("truncated").toBool() && !text.property("elides").toBool())
        return "is cut off";
    if (!Fits(WrittenRect(text), SceneRect(text)))
        return "is too large for its label";
    if (BreaksAWord(text))
        return "wraps in the middle of a word";
    return Spills(text, WrittenRect(text)) ? "spills out of its place" : "";
}

QString ControlFault(const QQuickItem& control) {
    // Half a unit is forgiven: 47.5 passes, 47.4 does not.
    if (std::min(control.width(), control.height()) < SmallestTarget - 0.5)
        return "is too small to tap";
    return Spills(control, SceneRect(control)) ? "spills out of its place" : "";
}

} // namespace

QStringList LayoutFaults(QQuickItem& root) {
    QStringList faults;
    std::vector<const QQuickItem*> texts;
    for (const QQuickItem* item : ShownItems(root)) {
        QString fault;
        if (IsButton(*item) || item->inherits("QQuickTextField")) {
            fault = ControlFault(*item);
        } else if (IsText(*item) && !WrittenRect(*item).isEmpty()) {
            fault = TextFault(*item);
            // A text is compared only with those below it, so each pair is looked at once. A
            // collision replaces the fault that TextFault found.
            const auto other = std::ranges::find_if(texts, [item](const auto* text) { return Collide(*item, *text); });
            if (other != texts.end())
                fault = "runs into " + Describe(**other);
            // Texts with a fault are kept too, since later ones may run into them.
            texts.push_back(item);
        }
        if (!fault.isEmpty())
            faults.append(Describe(*item) + ' ' + fault);
    }
    return faults;
}

} // namespace Testing
