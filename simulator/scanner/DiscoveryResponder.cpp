/*
 * Binds one UDP socket to each of the scanner's addresses and replies to a discovery request with
 * the scanner's model, unless the link is lost or stalled.
 */
#include "simulator/scanner/DiscoveryResponder.h"

#include "simulator/net/Listener.h"

#include <QNetworkDatagram>

namespace Simulator {

DiscoveryResponder::DiscoveryResponder(const Device& device) : _device(device), _port(device.options.discoveryPort) {
    for (const QString& address : device.options.addresses) {
        QUdpSocket& socket = _sockets.emplace_back();
        // The port that Bind returns is the one asked for at the next address.
        _port = Bind(socket, address, _port, "the scanner's discovery responder");
        QObject::connect(&socket, &QUdpSocket::readyRead, [this, &socket] { Answer(socket); });
    }
}

void DiscoveryResponder::Answer(QUdpSocket& socket) const {
    while (socket.hasPendingDatagrams()) {
        // Read even under a fault, so that the request is dropped and not answered later.
        const QNetworkDatagram request = socket.receiveDatagram();
        if (request.data() == "DISCOVERY_REQUEST" && !_device.Has(Fault::LinkLost) && !_device.Has(Fault::Stalled))
            socket.writeDatagram("DISCOVERY_RESPONSE " + _device.model.toUtf8(), request.senderAddress(),
                                 static_cast<quint16>(request.senderPort()));
    }
}

} // namespace Simulator
