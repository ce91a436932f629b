#pragma once

#include "simulator/scanner/Device.h"

#include <QUdpSocket>

#include <list>

namespace Simulator {

/// Answers the datagram with which the phone sweeps its USB subnet, from the address at which it was asked.
class DiscoveryResponder {
public:
    explicit DiscoveryResponder(const Device& device);

    quint16 Port() const { return _port; }

private:
    void Answer(QUdpSocket& socket) const;

    const Device& _device;
    quint16 _port;
    std::list<QUdpSocket> _sockets;
};

} // namespace Simulator
