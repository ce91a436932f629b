/*
 * Turns targets into items of the real window and sends them mouse and key events. Await is the
 * centre of it: frame by frame it looks for a match, scrolls to it and checks that it is at rest
 * and, for a touch, within reach. WaitFor runs the frames and throws with a complaint when time is
 * up. Input is followed by a frame, so the app has reacted before the next step.
 */
#include "tests/support/window/WindowDriver.h"

#include "Scripts/LocaleManager.h"
#include "engine/core/Error.h"
#include "scene/AppScene.h"
#include "tests/support/window/ItemTree.h"
#include "tests/support/window/LayoutCheck.h"

#include <QDir>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr double Patience = 30;

using Items = std::vector<QQuickItem*>;

/// A window in transition, or a list that is still scrolling.
bool IsMoving(const QQuickItem* item) {
    return item->property("moving").toBool();
}

QPointF TapPoint(const QQuickItem& item) {
    return Unclipped(item, SceneRect(item)).center();
}

// `item` must be in `shown`, which runs from bottom to top: only what comes after it can cover it.
// An item's own descendants do not count, nor do disabled items, texts or those that accept no
// mouse button.
bool IsCovered(QQuickItem& item, const Items& shown) {
    const auto covers = [&item, point = TapPoint(item)](const QQuickItem* other) {
        const bool takesTaps = other->isEnabled() && other->acceptedMouseButtons() && !IsText(*other);
        // A row's label may lie under the button that spans the row.
        const bool servesLabel = IsText(item) && IsButton(*other) && other->parentItem()->isAncestorOf(&item);
        return takesTaps && !servesLabel && !item.isAncestorOf(other) &&
               Unclipped(*other, SceneRect(*other)).contains(point);
    };
    return std::any_of(std::ranges::find(shown, &item) + 1, shown.end(), covers);
}

/// Why a tap would not reach the item; empty when it would.
QString Obstacle(QQuickItem& item, const Items& shown) {
    if (!item.isEnabled())
        return "is disabled";
    // Must come before IsCovered, because the tap point is the centre of the visible part and
    // means nothing when that is empty.
    if (Unclipped(item, SceneRect(item)).isEmpty())
        return "is out of view";
    return IsCovered(item, shown) ? "is covered" : "";
}

void ScrollIntoView(const QQuickItem& item) {
    for (QQuickItem* view : Ancestors(item)) {
        if (!IsFlickable(*view) || !view->property("interactive").toBool())
            continue;
        const QRectF rect = item.mapRectToItem(view, {0, 0, item.width(), item.height()});
        // In a view 100 high, an item from 130 to 150 scrolls by 50 and one from -20 to 10 by -20.
        // One from 10 to 200 scrolls by just 10, so that its top stays in view; one that already
        // fits gives 0.
        const double shift = std::min(rect.top(), std::max(0.0, rect.bottom() - view->height()));
        view->setProperty("contentY", view->property("contentY").toReal() + shift);
    }
}

// Lets the constructor start the scene within its initializer list, before AppWindow is built on
// it. The QmlWarnings member is declared ahead of the window, so it also catches warnings from the
// window's loading and closing.
Quorvel::AppScene& Started(TestRuntime& runtime, Quorvel::AppScene& app) {
    runtime.scene.Start();
    return app;
}

} // namespace

WindowDriver::WindowDriver(TestRuntime& runtime, Quorvel::AppScene& app)
    : _testRuntime(runtime), _window(Started(runtime, app)) {
    if (const QString language = qEnvironmentVariable("QUORVEL_LANGUAGE"); !language.isEmpty())
        app.localeManager.SetNominalLocale(language);
    WaitFor([this] { return Window().isExposed(); }, [] { return "The window did not open"; });
    // An unset variable splits into a single empty piece, and the window keeps its size.
    if (const QStringList size = qEnvironmentVariable("QUORVEL_WINDOW").split('x'); size.size() == 2)
        Resize({size[0].toInt(), size[1].toInt()});
}

QQuickItem& WindowDriver::See(const Target& target) {
    return Await(target, Need::Sight);
}

void WindowDriver::SeeNo(const Target& target) {
    WaitFor([&] { return !IsShown(target); }, [&] { return target.description + " is still shown"; });
}

bool WindowDriver::IsShown(const Target& target) const {
    return std::ranges::any_of(Shown(), [&](const QQuickItem* item) { return target.matches(*item); });
}

bool WindowDriver::CanTap(const Target& target) const {
    const Items shown = Shown();
    return std::ranges::any_of(
        shown, [&](QQuickItem* item) { return target.matches(*item) && Obstacle(*item, shown).isEmpty(); });
}

void WindowDriver::Tap(const Target& target) {
    TapAt(TapPoint(Await(target, Need::Touch)).toPoint());
}

void WindowDriver::TapAt(QPoint point) {
    // Without a window manager nothing else gives the window the keyboard.
    if (!Window().isActive()) {
        Window().requestActivate();
        WaitFor([this] { return Window().isActive(); }, [] { return "The window did not get the keyboard"; });
    }
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    _testRuntime.Frames();
}

void WindowDriver::Drag(const Target& target, QPoint by) {
    constexpr int Steps = 10;
    const QPoint from = TapPoint(Await(target, Need::Touch)).toPoint();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    // Moving in ten steps with a frame after each gives the items a gesture to follow instead of
    // one jump. The last step lands exactly on from + by.
    for (int step = 1; step <= Steps; ++step) {
        QTest::mouseMove(&Window(), from + by * step / Steps);
        _testRuntime.Frames();
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, from + by);
    _testRuntime.Frames();
}

void WindowDriver::Type(const QString& text) {
    // Goes by whole code points, so a character that takes two UTF-16 units arrives as one key
    // event.
    for (const char32_t code : text.toStdU32String())
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString::fromUcs4(&code, 1), {});
    _testRuntime.Frames();
}

void WindowDriver::Press(Qt::Key key) {
    QTest::keyClick(&Window(), key);
    _testRuntime.Frames();
}

void WindowDriver::Enter(const Target& input, const QString& text) {
    Tap(input);
    QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
    // Needed for an empty `text`, since Type then sends nothing that would replace the selection.
    Press(Qt::Key_Backspace);
    Type(text);
    Press(Qt::Key_Return);
}

void WindowDriver::Close(const Target& window) {
    Tap(Named("close").In(window));
    SeeNo(window);
}

void WindowDriver::Resize(QSize size) {
    // The window system may apply the size later, so the content is watched until it has it.
    Window().resize(size);
    WaitFor([&] { return Window().contentItem()->size() == size; }, [] { return "The window kept its size"; });
}

void WindowDriver::Screenshot(const QString& name) {
    // A window that has only begun to fade in is not among what is shown.
    const auto isOpening = [](const QQuickItem* item) { return item->isVisible() && IsMoving(item); };
    WaitFor(
        [&] {
            return std::ranges::none_of(Shown(), IsMoving) &&
                   std::ranges::none_of(Window().findChildren<QQuickItem*>(), isOpening);
        },
        [] { return "The window did not come to rest"; });
    const QImage picture = Window().grabWindow();
    // Faults do not stop the function, so the picture of a faulty layout is still saved.
    for (const QString& fault : LayoutFaults(*Window().contentItem()))
        ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();

    if (const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !folder.isEmpty())
        EXPECT_TRUE(QDir().mkpath(folder) && picture.save(folder + '/' + name + ".png"))
            << "Not saved: " << name.toStdString();
}

Items WindowDriver::Shown() const {
    return ShownItems(*Window().contentItem());
}

QQuickItem& WindowDriver::Await(const Target& target, Need need) {
    QQuickItem* found = nullptr;
    QString obstacle;
    QRectF lastPlace;
    const auto isReady = [&] {
        const Items shown = Shown();
        obstacle = "is not shown";
        // Searches from the top, so the uppermost match wins. One with an obstacle is passed over
        // for a match below it.
        for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
            if (!target.matches(**item))
                continue;
            found = *item;
            ScrollIntoView(*found);
            obstacle = need == Need::Touch ? Obstacle(*found, shown) : "";
            if (!obstacle.isEmpty())
                continue;
            obstacle = "is moving";
            const QRectF place(SceneRect(*found).center(), found->size());
            // Ready only when the place equals that of the check before, which takes at least two
            // checks for an item that has a size. The exchange stands first so that the place is
            // recorded whatever the other conditions say.
            return std::exchange(lastPlace, place) == place && !IsMoving(found) &&
                   std::ranges::none_of(Ancestors(*found), IsMoving);
        }
        return false;
    };
    // The complaint is put together after the wait has failed, so it names the obstacle of the
    // last check.
    WaitFor(isReady, [&] { return target.description + ' ' + obstacle; });
    return *found;
}

void WindowDriver::WaitFor(const std::function<bool()>& condition, const std::function<QString()>& complaint) {
    if (!_testRuntime.WaitUntil(condition, Patience))
        throw Engine::Error(complaint());
}

} // namespace Testing
