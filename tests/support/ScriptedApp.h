#pragma once

#include "tests/support/TestApp.h"

namespace Testing {

/// The whole app without a socket, for tables of states: the test plays the device, and time passes in no time.
/// Answer requests through Http(), feed a topic with `Ros().cloud.ReceiveMessage(...)`, and read what the app
/// published from Link(). The link is down until it is asked for.
class ScriptedApp : public TestApp {
public:
    ScriptedApp();

    /// Up: runs frames until every topic is open, which takes about a second of the clock. Down: closes the link
    /// and runs no frame; the app lets go of the status within a second.
    void SetLinked(bool linked);

    /// Holds and announces `status` as it stands, without a look at its model and without running a frame; but a
    /// status needs the link, so that is brought up first.
    void SetStatus(std::optional<Quorvel::Common::SystemInfo> status);

    /// Sends a status message the whole way, and runs the frame that takes it. A new model rebuilds the profile and
    /// may leave a request for "/api/get_version" waiting.
    void ReportStatus(const QString& message);
};

} // namespace Testing
