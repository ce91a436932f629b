/*
 * Drives widgets the way a user would, by taps and edits, and checks which listeners run and what
 * state is left. Buttons and toggles report through events, the input filters its edits, and a
 * scroller feeds a list from a vector it reaches by pointer.
 */
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/InputWidget.h"
#include "engine/widgets/RecyclableScroller.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "tests/support/Printers.h"

namespace {

using namespace Engine;

TEST(WidgetTest, AListenerMayReplaceTheListenersOfItsButton) {
    ButtonWidget button;
    QString calls;
    button.OnClick.AddListener([&] {
        button.OnClick.RemoveAllListeners();
        // Added while the click is being delivered, the new listener waits for the next tap;
        // otherwise the calls would read "abb".
        button.OnClick.AddListener([&] { calls += "b"; });
        calls += "a";
    });
    button.tap();
    button.tap();
    button.SetInteractable(false);
    button.tap();
    EXPECT_EQ(calls, "ab");
}

TEST(WidgetTest, OneRadioButtonOfAGroupIsOn) {
    ToggleWidget first;
    ToggleWidget second;
    ToggleWidget::Group({&first, &second});
    QString calls;
    first.OnTurnedOff.AddListener([&] { calls += "first off, "; });
    second.OnTurnedOn.AddListener([&] { calls += "second on"; });

    first.tap();
    second.tap();
    second.tap();
    // Turning the first on silently still turns the second off, but no listener hears of either.
    first.SetOnWithoutNotify(true);
    EXPECT_EQ(calls, "first off, second on");
    EXPECT_FALSE(second.IsOn());
}

TEST(WidgetTest, AnInputFiltersOnlyWhatIsAdded) {
    // Old characters stay even if the pattern refuses them, as the space in "a b" does. Only the
    // inserted part is filtered, by whole code points, so a surrogate pair is kept or dropped as
    // one.
    const std::array<QString, 3> cases[] = {
        {"ab", "a/b", "ab"}, {"a b", "a x/yb", "a xyb"}, {"a b", "a ", "a "}, {"aa", "a a", "aa"}, {"", "𠀀😀", "𠀀"}};
    for (const auto& [before, edited, after] : cases) {
        InputWidget input;
        input.SetFilter(InputWidget::MatchingFilter(R"(^\p{L}+$)"));
        input.SetText(before);
        input.edit(edited);
        EXPECT_EQ(input.Text(), after);
    }
}

TEST(WidgetTest, AListReusesAndRefillsItsCells) {
    struct Cell : TextWidget {
        void ConfigureCell(const QString& name) { SetText(name); }
    };
    std::vector<QString> names{"a", "b", "c"};
    ListWidget list;
    RecyclableScroller<Cell, QString> scroller(list, &names);
    scroller.Reload();

    Cell& first = list.AcquireCell<Cell>(0);
    list.releaseCell(&first);
    EXPECT_EQ(&list.AcquireCell<Cell>(2), &first);
    const Cell& second = list.AcquireCell<Cell>(0);

    names = {"z"};
    // The cell still in use for row 0 is refilled in place, and rows past the new end yield null.
    scroller.Reload();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(second.Text(), "z");
    EXPECT_EQ(list.acquireCell(1), nullptr);
}

} // namespace
