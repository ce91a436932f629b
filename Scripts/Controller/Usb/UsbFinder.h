#pragma once

#include "Scripts/Controller/Usb/UsbSubnet.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class UdpSocket;
}

namespace Quorvel::Usb {

/// Finds the device on the USB network: sweeps the subnet with a datagram, and reports everyone in it who answers.
/// What UsbNetController and UsbNetTester have in common.
class UsbFinder : public Engine::Component {
public:
    using TextCallback = std::function<void(const QString&)>;

    DiscoveryPorts ports;
    QString requestContent = "DISCOVERY_REQUEST";
    bool debugMsg = false;
    bool debugErr = true;

    /// Stops the running discovery. Safe at any time, from the discovery's own callbacks too.
    void Disconnect();

    void DebugMsg(const QString& msg);
    void DebugError(const QString& msg);

protected:
    enum class Line { Progress, Error };

    /// `isConnected` is the deriving class's own flag that a discovery runs.
    explicit UsbFinder(bool& isConnected) : _isConnected(isConnected) {}

    /// Runs a discovery from the phone's address, once `startIp` has given it. None calls the discovery off.
    void StartDiscovery(Engine::Task<std::optional<QString>> startIp, TextCallback onDeviceDiscovered);

    bool HasFoundDevice() const { return _onFoundWait; }

    virtual void Forward(Line line, const QString& msg) = 0;
    virtual void OnSendingBegun() {}
    virtual void OnSweepDone() = 0;

    void OnDestroy() override { Disconnect(); }

private:
    /// Shared by the two tasks, so it closes when the last of them has ended.
    using Socket = std::shared_ptr<Engine::UdpSocket>;

    Engine::Task<> Discover(Engine::Task<std::optional<QString>> startIp);
    Engine::Task<> SendDataAsync(Socket socket, UsbSubnet subnet);
    Engine::Task<> Sweep(Engine::UdpSocket& socket, const UsbSubnet& subnet);
    Engine::Task<> ReceiveDataLoop(Socket socket, UsbSubnet subnet);

    bool& _isConnected;
    bool _onFoundWait = false;
    TextCallback _onDeviceDiscovered;
};

} // namespace Quorvel::Usb
