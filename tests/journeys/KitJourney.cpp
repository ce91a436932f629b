/*
 * Tests the widgets and QML controls that the app's screens are built from, apart from those
 * screens. The tests show small QML snippets in the journey's window and check list recycling,
 * scrolling to a control, dismissing a panel, the layout check itself and the contrast of the
 * theme's colours. The colour test rests on Over, which flattens a translucent colour onto its
 * ground, and on Contrast, which compares the flattened results.
 */
#include "engine/widgets/RecyclableScroller.h"
#include "tests/support/window/Journey.h"
#include "tests/support/window/LayoutCheck.h"
#include "tests/support/window/Snippet.h"

#include <QQuickWindow>

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

using namespace Testing;
using KitJourney = Journey<>;

// A cell that counts its constructions. The scroller fills a cell through ConfigureCell, so a cell
// that is used again for another row leaves `made` as it is. The count is static and is not reset,
// so it covers all cells made in the process.
struct NameCell : Engine::TextWidget {
    static inline int made = 0;

    NameCell() { ++made; }
    void ConfigureCell(const QString& name) { SetText(name); }
};

TEST_F(KitJourney, AListRecyclesItsCellsKeepsItsPlaceAndSaysWhenItIsEmpty) {
    std::vector<QString> names;
    // The names start with a tag, which the list must show as typed instead of taking it as
    // formatting.
    for (int row = 0; row < 500; ++row)
        names.push_back("<b>" + QString::number(row));
    Engine::ListWidget list;
    // The scroller gets a pointer to `names`, so the vector can be changed in place, but the list
    // follows only after Reload. Both `list` and `names` are declared earlier and so outlive the
    // scroller.
    Engine::RecyclableScroller<NameCell, QString> scroller(list, &names);
    scroller.Reload();
    const auto view = ShowSnippet(Window(), R"(RecyclingList {
        width: 400; height: 300; emptyTitle: "Nothing yet"
        delegate: ListRow { Label { widget: parent.cell as TextWidget } }
    })",
                                  {{"widget", QVariant::fromValue(&list)}});
    See(WithText("<b>0"));

    // Three drags of 140 ask for 420 in all, more than the list's height of 300, so the first row
    // ends up out of view.
    for (int page = 0; page < 3; ++page)
        Drag(list, {0, -140});
    const double place = See(list).property("contentY").toReal();
    EXPECT_FALSE(IsShown(WithText("<b>0")));
    // Fewer than 30 cells for 500 rows, even after scrolling, is possible only if cells are used
    // again.
    EXPECT_LT(NameCell::made, 30);
    names.push_back("one more");
    scroller.Reload();
    EXPECT_EQ(See(list).property("contentY").toReal(), place);

    // Shrinks the list from 501 names to two, then to none, then grows it to one. The empty step
    // has to bring up `emptyTitle`, and `back()` is not called on it, as an empty vector has no
    // last element.
    for (const std::vector<QString>& next : {std::vector<QString>{"a", "b"}, {}, {"c"}}) {
        names = next;
        scroller.Reload();
        See(WithText(next.empty() ? "Nothing yet" : next.back()));
    }
}

TEST_F(KitJourney, ATapScrollsToItsControlAndAPanelIsDismissedFromBesideIt) {
    Engine::WindowWidget panel;
    const auto view = ShowSnippet(Window(), R"(SidePanel {
        id: root
        property bool chosen
        Form {
            Item { implicitHeight: 2000 }
            Switch { text: "Tips"; checked: root.chosen; onClicked: root.chosen = !checked }
        }
    })",
                                  {{"widget", QVariant::fromValue(&panel)}});
    panel.TurnOn();
    // The item of height 2000 above the switch pushes it out of view, so the tap has to scroll
    // first.
    Tap(WithText("Tips"));
    // The snippet stores `!checked`, so true means that the switch had not flipped `checked` by
    // itself before the click was handled: false was read and turned into true.
    EXPECT_TRUE(view->property("chosen").toBool());
    TapAt({10, 10});
    EXPECT_FALSE(panel.IsOn());
}

TEST_F(KitJourney, TheLayoutCheckFindsEachKindOfFault) {
    // Each snippet is paired with a piece of the message it must cause. "Unbreakable", for
    // example, has no space to wrap at, so a width of 40 splits it inside the word.
    const std::pair<QByteArray, std::string> cases[] = {
        {"Label { width: 40; text: 'A long caption'; wrapMode: Text.NoWrap; elide: Text.ElideRight }", "cut off"},
        {"Label { width: 80; height: 20; text: 'A long caption' }", "too large"},
        {"Label { width: 40; text: 'Unbreakable' }", "middle of a word"},
        {"Card { width: 40; height: 40; Label { text: 'A long caption' } }", "spills"},
        {"Label { x: -10; text: 'Outside' }", "spills"},
        {"Item { Label { text: 'One' } Label { text: 'Other' } }", "runs into"},
        {"IconButton { width: 40 }", "too small"},
    };
    for (const auto& [qml, fault] : cases) {
        const auto item = ShowSnippet(Window(), qml);
        EXPECT_THAT(LayoutFaults(*item).join('\n').toStdString(), testing::HasSubstr(fault)) << qml.toStdString();
    }
}

// Blends each channel from ground to top by the alpha of `top`: white at alpha 0.5 over black
// gives 0.5. The result is opaque, and the ground's own alpha is ignored, so pass a ground that is
// opaque already.
QColor Over(const QColor& top, const QColor& ground) {
    const auto mix = [&](auto channel) { return std::lerp((ground.*channel)(), (top.*channel)(), top.alphaF()); };
    return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF));
}

/// As WCAG defines it.
double Contrast(const QColor& one, const QColor& other) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The 0.05 that the ratio needs on both sides is added here, so the results can be divided
    // directly: white gives 1.05 and black 0.05, a contrast of 21.
    const auto luminance = [&](const QColor& color) {
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF()) + 0.05;
    };
    // Takes the larger of the two quotients, so the order of the arguments does not matter and the
    // result is at least 1.
    return std::max(luminance(one) / luminance(other), luminance(other) / luminance(one));
}

TEST_F(KitJourney, EveryTextColourCanBeReadOnEveryGround) {
    const auto item =
        ShowSnippet(Window(), "Item { property Scheme light: Theme.light; property Scheme dark: Theme.dark }");
    for (const char* name : {"light", "dark"}) {
        // Looks a colour up by its property name. A name that the scheme lacks gives an invalid
        // colour, which reads as black, and not an error, so the names below must match those in
        // Scheme.
        const auto color = [scheme = item->property(name).value<QObject*>()](const char* role) {
            return scheme->property(role).value<QColor>();
        };
        // The worst that can lie under a translucent card is a wall of white points.
        std::vector grounds{color("background"), Over(color("card"), Qt::white)};
        for (const char* role : {"sheet", "field", "selected", "successTint", "warningTint", "dangerTint"})
            grounds.push_back(Over(color(role), color("sheet")));

        // Six text colours on eight grounds make 48 pairs in each scheme; the text on filled
        // buttons is checked apart, as it lies on the fills alone.
        for (const char* role : {"text", "secondaryText", "accent", "success", "warning", "danger"}) {
            for (const QColor& ground : grounds)
                EXPECT_GE(Contrast(color(role), ground), 4.5)
                    << name << ' ' << role << " on " << qPrintable(ground.name());
        }
        for (const char* fill : {"accentFill", "dangerFill"})
            EXPECT_GE(Contrast(color("textOnFill"), color(fill)), 4.5) << name << ' ' << fill;
    }
}

} // namespace
} // namespace Quorvel
