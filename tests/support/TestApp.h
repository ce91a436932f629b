#pragma once

#include "engine/core/Json.h"
#include "scene/AppScene.h"
#include "tests/support/TestRuntime.h"

namespace Testing {

/// The whole scene without a window; a WindowDriver opens one on it. Fixtures derive from ScriptedApp or LiveApp.
/// Nothing runs before Start, so a test can first choose the phone's platform and the stored settings.
class TestApp : public TestRuntime {
public:
    Quorvel::AppScene app{scene};

    Quorvel::ROS::RosManager& Ros() const { return *app.link.rosManager; }

    /// Adds keys to the user_config.json that the app will find at its start.
    void StoreUserConfig(const Engine::Json& keys) const;

    void Start() { scene.Start(); }

    /// Whether the link is up with its topics open.
    bool IsLinked() const;

protected:
    using TestRuntime::TestRuntime;
};

} // namespace Testing
