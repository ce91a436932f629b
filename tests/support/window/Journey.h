#pragma once

#include "Scripts/LocaleManager.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/window/WindowDriver.h"

#include <gtest/gtest.h>

namespace Testing {

/// The fixture of a test in the real window. `App` is ScriptedApp, LiveApp or derived from one; it is
/// started here, so its own constructor is the place for what must come before that.
template <typename App = ScriptedApp>
struct Journey : testing::Test, App, WindowDriver {
    template <typename... Args>
    explicit Journey(Args&&... arguments) : App(std::forward<Args>(arguments)...), WindowDriver(*this, this->app) {}
};

/// A label or a control that reads the translation of `key`, so that a journey runs in any language.
inline Target Translated(const QString& key) {
    return WithText(Quorvel::LocaleManager::tr(key));
}

} // namespace Testing
