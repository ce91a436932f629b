/*
 * Feeds the caller's address into UsbFinder's discovery through a task that has nothing to wait
 * for, and passes messages to a callback, marked "err: " or "msg: ".
 */
#include "Scripts/Controller/Usb/UsbNetTester.h"

namespace Quorvel::Usb {
namespace {

Engine::Task<std::optional<QString>> Given(QString address) {
    co_return address;
}

} // namespace

void UsbNetTester::StartConnect(const QString& startIp, TextCallback onDeviceDiscovered, TextCallback onDebugMsg) {
    // Returning before the assignment leaves the running test its own message callback.
    if (_isConnected)
        return;
    _onDebugMessage = std::move(onDebugMsg);
    StartDiscovery(Given(startIp), std::move(onDeviceDiscovered));
}

void UsbNetTester::Forward(Line line, const QString& msg) {
    if (_onDebugMessage)
        _onDebugMessage((line == Line::Error ? "err: " : "msg: ") + msg);
}

} // namespace Quorvel::Usb
