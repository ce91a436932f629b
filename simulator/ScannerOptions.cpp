/*
 * Supplies the one preset for playing a scanner at real pace, in place of the quick defaults for
 * tests.
 */
#include "simulator/ScannerOptions.h"

namespace Simulator {

ScannerOptions ScannerOptions::Lifelike() {
    using namespace std::chrono_literals;
    // Fields not named here, such as model and softwareVersion, keep the header's defaults.
    // Designators must follow the order of declaration.
    return {.apiPort = 8080,
            .bridgePort = 9089,
            .discoveryPort = 7999,
            .seededProjects = 3,
            .previewPoints = 600'000,
            .pointRate = 100'000,
            .cameraRate = 5,
            .cameraSize = {320, 240},
            .selfCheckTime = 2s,
            .webApiDelay = 5s,
            .firmwareCheckTime = 90s,
            .oldFirmwareTime = 60s,
            .initTime = 3s,
            .saveTime = 3s,
            .resumeStep = 4s,
            .fixStep = 3s,
            .drainStep = 2s,
            .slowDelay = 2s,
            .nmeaPeriod = 1s};
}

} // namespace Simulator
