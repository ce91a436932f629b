/*
 * Checks how dialogs stack, scroll, translate and take typing, with taps and keys sent to a real
 * window. DialogJourney borrows the app's own confirmation and progress dialogs, which the tests
 * fill in by hand and turn on and off. The name dialog is not one of these, so its test creates it
 * in the scene and shows it through a QML snippet.
 */
#include "Scripts/UI/Dialog/ProjectNameDialog.h"
#include "tests/support/window/Journey.h"
#include "tests/support/window/Snippet.h"

#include <QQuickWindow>

namespace Quorvel {
namespace {

using namespace Testing;

struct DialogJourney : Journey<> {
    UI::ConfirmationDialog& question = *app.dialogs.confirmation;
    UI::ProgressDialog& progress = *app.dialogs.progress;
};

TEST_F(DialogJourney, TheDialogOpenedLastTakesTheTapsAndAToastTakesNone) {
    int confirmations = 0;
    question.SetTitle("Format the card?");
    question.SetMessage("Every project on the card will be erased.");
    // The listener closes the dialog itself, so a tap counted after the first would mean that a
    // closing window still takes taps.
    question.OnYes.AddListener([&] {
        ++confirmations;
        question.TurnOff();
    });
    progress.SetTitle("Download");
    progress.SetTextProgressTitle("Progress");
    progress.SetTextProgress("42%");
    progress.SetProgress(42);
    progress.SetNote("Keep the app open until the download ends.");
    progress.SetBtnExitEnabled(false);

    progress.TurnOn();
    See(progress.BtnExit);
    // The button is in sight but disabled.
    EXPECT_FALSE(CanTap(progress.BtnExit));
    Screenshot("dialog-progress");

    progress.SetBtnExitEnabled(true);
    question.TurnOn();
    app.dialogs.toast->ShowMessage("The scanner is not connected.", 600);
    app.dialogs.toast2->ShowMessage(QString("The card's format is not compatible. ").repeated(3), 600);
    // The point is computed once, while the button stands still, since the second tap comes when
    // the button may no longer be found. It lies 20 by 20 inside the button, in scene coordinates.
    const QPoint yes = See(question.BtnYes).mapToScene({20, 20}).toPoint();
    // Enabled again, yet covered by the question that opened after it.
    EXPECT_FALSE(CanTap(progress.BtnExit));
    Screenshot("dialog-confirmation");

    // The second tap of a double tap finds the window closing.
    progress.TurnOff();
    TapAt(yes);
    TapAt(yes);
    EXPECT_EQ(confirmations, 1);

    progress.TurnOn();
    Tap(progress.BtnExit);
    SeeNo(progress.window);
}

TEST_F(DialogJourney, ALongMessageScrollsOnAPhoneAndTheCaptionsFollowTheLanguage) {
    Resize({844, 390});
    LocaleManager& locale = app.localeManager;
    locale.SetNominalLocale("English");
    question.SetTitle("Notice");
    question.SetMessage(QString("A long message. ").repeated(80));
    // A caption set by the caller is kept through changes of language, while the default "Cancel"
    // is translated.
    question.SetBtnYesText("Install");
    question.TurnOn();
    See(WithText("Cancel").In(question.window));

    locale.SetNominalLocale("Russian");
    See(WithText("Отмена").In(question.window));
    // About 1280 characters on a screen 390 high must not push the buttons out of reach.
    EXPECT_TRUE(CanTap(WithText("Install")));
    Screenshot("dialog-long");

    locale.SetNominalLocale("ChineseTraditional");
    EXPECT_EQ(See(WithText("取消")).property("font").value<QFont>().family(), "Noto Sans CJK TC");
}

TEST_F(DialogJourney, TypingANameDropsWhatTheFilterRefusesAndKeepsTheCursor) {
    auto& dialog = scene.Create<UI::ProjectNameDialog>("Name");
    const auto view =
        ShowSnippet(Window(), "InputDialogView { title: 'Rename' }", {{"dialog", QVariant::fromValue(&dialog)}});
    QStringList ends;
    dialog.InputField.OnEndEdit.AddListener([&](const QString& text) { ends << text; });
    // Yes sets a message here instead of closing, so the dialog stays open for the steps below.
    dialog.OnYes.AddListener([&](const QString& name) { dialog.SetMessage(name + " is taken."); });
    dialog.SetInputFilter("[a-z]");
    dialog.SetInputText("old");
    dialog.TurnOn();

    Tap(dialog.BtnDelete);
    Type("hl");
    Press(Qt::Key_Left);
    // The cursor stands between "h" and "l". Both slashes are dropped, and "a" and "l" go in at
    // the cursor, which makes "hall".
    Type("a//l");
    Tap(dialog.BtnYes);
    See(WithText("hall is taken."));
    EXPECT_EQ(ends, QStringList{"hall"});
    Screenshot("dialog-name");

    // A text set from code must still reach the field after the user has typed in it.
    dialog.SetInputText("yard");
    See(WithText("yard"));
    Enter(dialog.InputField, "roof");
    EXPECT_EQ(ends.last(), "roof");
    Tap(dialog.BtnNo);
    SeeNo(dialog.window);
}

} // namespace
} // namespace Quorvel
