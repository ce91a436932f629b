#pragma once

#include "Scripts/Common/Version.h"
#include "Scripts/Controller/Usb/UsbSubnet.h"
#include "engine/network/UdpSocket.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Quorvel::Usb {

/// A plainer finder than UsbFinder: it listens, and sweeps only when it is told to, once and without pauses.
class UpdUspFinder : public Engine::Component {
public:
    using TextCallback = std::function<void(const QString&)>;

    DiscoveryPorts ports;

    /// `gateway` is the phone's address on its USB interface.
    void StartFindIp(const std::optional<Common::Version>& gateway, TextCallback onDeviceDiscovered,
                     TextCallback onDebugMessage);

    void Send(const QString& requestContent);

protected:
    void OnDestroy() override { Close(); }

private:
    Engine::Task<> Receive();
    void Report(const QString& msg) const;
    void Close();

    std::optional<Engine::UdpSocket> _udpClient;
    std::optional<UsbSubnet> _subnet;
    TextCallback _onDeviceDiscovered;
    TextCallback _onDebugMessage;
};

} // namespace Quorvel::Usb
