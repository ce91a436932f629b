#pragma once

#include <QStringList>

namespace Quorvel::Common {
struct Version;
}

namespace Quorvel::Usb {

/// Where the discovery's datagrams leave from and go to.
struct DiscoveryPorts {
    int local = 8899; ///< 0 takes a free one.
    int server = 7999;
};

/// The /24 network of the phone's USB interface.
class UsbSubnet {
public:
    explicit UsbSubnet(const Common::Version& phoneAddress);

    /// Throws Engine::Error when `phoneAddress` holds no IPv4 address.
    static UsbSubnet Parse(const QString& phoneAddress);

    /// "a.b.c".
    const QString& Gateway() const { return _gatewayStr; }

    /// Hosts 1 to 255, less the phone.
    const QStringList& OtherHosts() const { return _otherHosts; }

    /// The socket listens on every interface, and whoever is taken as the device is sent the NTRIP password.
    bool MayBeDevice(const QString& address) const { return _otherHosts.contains(address); }

private:
    QString _gatewayStr;
    QStringList _otherHosts;
};

} // namespace Quorvel::Usb
