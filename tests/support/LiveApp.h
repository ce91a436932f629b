#pragma once

#include "simulator/CloudService.h"
#include "simulator/Scanner.h"
#include "tests/support/TestApp.h"

namespace Testing {

/// The whole app over real sockets, pointed at a simulated scanner and cloud service on free ports.
/// Pass time with WaitUntil: Advance outruns the scanner, whose link then counts as silent.
class LiveApp : public TestApp {
public:
    explicit LiveApp(const Simulator::ScannerOptions& scannerOptions = {},
                     const Simulator::CloudOptions& cloudOptions = {});

    /// The app goes first, so that it does not see its peers vanish.
    ~LiveApp() { scene.Quit(); }

    Simulator::Scanner scanner;
    Simulator::CloudService cloud;

    /// Waits until the link is up, a status is held, and the app has learnt the scanner's API version.
    [[nodiscard]] bool WaitForStatus();
};

} // namespace Testing
