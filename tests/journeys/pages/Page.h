#pragma once

#include "engine/core/Error.h"
#include "tests/support/window/Journey.h"

namespace Testing {

/// The steps on one screen that several journeys take. A step returns once its outcome is on the screen.
class Page {
public:
    template <typename App>
    explicit Page(Journey<App>& journey) : ui(journey), app(journey.app), _runtime(journey) {}

    /// Waits for a download or an upload to end with the text of `outcome`, and leaves its dialog.
    void EndTransfer(const QString& outcome) {
        ui.See(Translated(outcome));
        ui.Tap(app.dialogs.progress->BtnExit);
    }

protected:
    /// Throws, as the driver does, so that the journey goes no further.
    void Await(const QString& what, const std::function<bool()>& condition) const {
        if (!_runtime.WaitUntil(condition))
            throw Engine::Error("Waited in vain for " + what);
    }

    WindowDriver& ui;
    Quorvel::AppScene& app;

private:
    TestRuntime& _runtime;
};

} // namespace Testing
