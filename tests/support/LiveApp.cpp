/*
 * Points the app at the simulated scanner and cloud by overwriting its ports and service
 * addresses. The simulators are members built before the constructor's body runs, so their ports
 * and URLs are known by then.
 */
#include "tests/support/LiveApp.h"

#include "Scripts/Common/Deployment.h"
#include "Scripts/Controller/Usb/UsbNetController.h"
#include "Scripts/Settings.h"

namespace Testing {

using namespace Quorvel;

LiveApp::LiveApp(const Simulator::ScannerOptions& scannerOptions, const Simulator::CloudOptions& cloudOptions)
    : TestApp(Network::Loopback), scanner(scannerOptions), cloud(cloudOptions) {
    StoreUserConfig({{"api-server-port", scanner.ApiPort()}, {"ws-server-port", scanner.BridgePort()}});
    Usb::UsbNetController::Instance()->ports = {.local = 0, .server = scanner.DiscoveryPort()};
    // The cloud's newer firmware would otherwise put a prompt over the home screen.
    StoreUserConfig({{"firmwareVersionIgnored", cloudOptions.firmwareVersion}});

    // Must be a reference, as the changes are meant for the shared deployment and not for a copy.
    auto& deployment = Common::Deployment::Current();
    deployment.cloudServiceUrl = cloud.Url();
    deployment.reachabilityUrl = cloud.Url() + "/";
    deployment.ipEchoUrl = cloud.Url() + "/ip";
}

bool LiveApp::WaitForStatus() {
    const auto apiVersion = Common::Version::TryParse(scanner.ApiVersion());
    // Compares with this scanner's own version, so a value left from elsewhere does not end the
    // wait early.
    return WaitUntil([&] { return IsLinked() && SystemMonitor::systemInfo && Settings::apiVersion == apiVersion; });
}

} // namespace Testing
