#pragma once

#include "scene/AppWindow.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/window/QmlWarnings.h"
#include "tests/support/window/Target.h"

#include <QPoint>
#include <QSize>

namespace Testing {

/// Starts the scene, opens the real window on it and works that as the operator would. Every action runs frames until
/// its target is ready, and throws, which fails the test, when it never is.
///
/// QUORVEL_WINDOW (such as 844x390) sets the window's size and QUORVEL_LANGUAGE (such as Russian) its language;
/// QUORVEL_SCREENSHOTS names a folder for the screenshots.
class WindowDriver {
public:
    WindowDriver(TestRuntime& runtime, Quorvel::AppScene& app);

    QQuickWindow& Window() const { return _window.Window(); }

    /// Waits until the target is shown and at rest, and scrolls it into view.
    QQuickItem& See(const Target& target);

    /// Waits until nothing shown matches the target.
    void SeeNo(const Target& target);

    bool IsShown(const Target& target) const;

    /// Whether a tap would reach the target now: it is shown, enabled and not covered.
    bool CanTap(const Target& target) const;

    void Tap(const Target& target);

    /// Taps whatever is at a point of the window.
    void TapAt(QPoint point);

    void Drag(const Target& target, QPoint by);

    /// Types at the cursor of the input that has the focus.
    void Type(const QString& text);
    void Press(Qt::Key key);

    /// Taps an input, replaces its text and ends the edit.
    void Enter(const Target& input, const QString& text);

    /// Taps the cross of a panel or a dialog, and waits until that has gone.
    void Close(const Target& window);

    void Resize(QSize size);

    /// Waits for the transitions to end, fails the test on any of LayoutFaults, and saves `name`.png if asked to.
    void Screenshot(const QString& name);

private:
    enum class Need { Sight, Touch };

    std::vector<QQuickItem*> Shown() const;
    QQuickItem& Await(const Target& target, Need need);
    void WaitFor(const std::function<bool()>& condition, const std::function<QString()>& complaint);

    TestRuntime& _testRuntime;
    QmlWarnings _warnings;
    Quorvel::AppWindow _window;
};

} // namespace Testing
