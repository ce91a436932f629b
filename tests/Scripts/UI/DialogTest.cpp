/*
 * Tests the small dialogs and the numeric range control on their own, in a bare scene without the
 * app. The fixture starts the scene first, so its dialogs are created in a running one, while the
 * range test starts its scene later to hear the initial value. Listeners collect what they are
 * told in a list, which shows both the order of calls and the calls that were not made.
 */
#include "Scripts/UI/Common/ValueRange.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/ProjectNameDialog.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Quorvel::UI {
namespace {

using testing::ElementsAre;

struct DialogTest : testing::Test, Testing::TestRuntime {
    DialogTest() { scene.Start(); }
};

TEST_F(DialogTest, AConfirmationStaysOpenUntilClosedAndForgetsItsLastUseOnReset) {
    auto& dialog = scene.Create<ConfirmationDialog>("Dialog");
    QStringList answers;
    dialog.OnYes.AddListener([&] { answers << "yes"; });
    dialog.OnNo.AddListener([&] { answers << "no"; });
    dialog.SetMessage("Delete?");
    dialog.SetBtnYesText("Delete");
    dialog.TurnOn();
    dialog.BtnYes.tap();
    dialog.BtnNo.tap();
    EXPECT_TRUE(dialog.IsOn());

    // Reset also drops the listeners: the two taps after it add no answer, so the list still holds
    // one "yes" and one "no".
    dialog.Reset();
    dialog.BtnYes.tap();
    dialog.BtnNo.tap();
    EXPECT_THAT(answers, ElementsAre("yes", "no"));
    EXPECT_FALSE(dialog.IsOn());
    EXPECT_EQ(dialog.TextMessage.Text(), "");
    EXPECT_EQ(dialog.TextBtnYes.Text(), "确定");
}

TEST_F(DialogTest, ALaterToastStaysForItsWholeTime) {
    auto& toast = scene.Create<Toast>("Toast");
    toast.ShowMessage("first", 2);
    Advance(1);
    // The second message comes at 1 s and lasts 2 s. At 2.9 s it must still stand, though the
    // first would have ended at 2 s, and at 3.1 s it is gone.
    toast.ShowMessage("<color=red>second", 2);
    Advance(1.9);
    EXPECT_TRUE(toast.window.IsOn());
    EXPECT_EQ(toast.TextMessage.Text(), "<color=red>second");
    Advance(0.2);
    EXPECT_FALSE(toast.window.IsOn());
}

TEST_F(DialogTest, ANameIsFilteredByCharacterAndHandedOverOnYesAlone) {
    auto& dialog = scene.Create<ProjectNameDialog>("Dialog");
    QStringList heard;
    dialog.OnNo.AddListener([&](const QString&) { heard << "no"; });
    dialog.OnYes.AddListener([&](const QString& name) {
        // Resetting inside the listener must leave the name usable, since it is received by
        // reference and read afterwards.
        dialog.Reset();
        heard << name;
    });
    dialog.SetInputFilter(R"(^[a-z\-\x{4e00}-\x{9fa5}]+$)");
    dialog.TurnOn();
    // The slash alone is filtered out and "a-楼" remains. Tapping No closes the dialog without
    // telling the listener, and the text is still there when it opens again.
    dialog.InputField.edit("a-/楼");
    dialog.BtnNo.tap();
    EXPECT_FALSE(dialog.IsOn());

    dialog.TurnOn();
    dialog.BtnYes.tap();
    EXPECT_TRUE(dialog.IsOn());

    // The reset has removed the filter, so the slash stays, and the listeners, so this Yes is not
    // heard.
    dialog.InputField.edit("a/b");
    dialog.BtnYes.tap();
    EXPECT_EQ(dialog.InputField.Text(), "a/b");
    EXPECT_THAT(heard, ElementsAre("a-楼"));
}

TEST(ValueRangeTest, ClampsEveryWriteAndAnnouncesItEvenWhenNothingChanged) {
    Testing::TestRuntime runtime;
    auto& range = runtime.scene.Create<ValueRange>("Range", ValueRange::Setup{1, 10, 9, 1, "{0:.1f} s"});
    std::vector<float> heard;
    range.OnValueChanged().AddListener([&](float value) { heard.push_back(value); });
    runtime.scene.Start();
    range.BtnPlus.tap();
    range.BtnPlus.tap();
    range.SetMaxValue(5);
    range.BtnMinus.tap();
    range.Set(-3);
    range.SetMinValue(7);
    // In order: 9 on start, 10, 10 again at the limit, 5 from the lowered maximum, 4, then -3
    // raised to 1, and 7 from a minimum that lies above the maximum of 5.
    EXPECT_THAT(heard, ElementsAre(9, 10, 10, 5, 4, 1, 7));

    range.SetMaxValue(8);
    EXPECT_EQ(range.TextValue.Text(), "7.0 s");
}

} // namespace
} // namespace Quorvel::UI
