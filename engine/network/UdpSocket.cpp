/*
 * Sends and receives datagrams over a bound QUdpSocket and turns its failures into SocketError.
 * Receiving is a coroutine that looks for a datagram between frames.
 */
#include "engine/network/UdpSocket.h"

#include "engine/tasks/Waits.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace Engine {

UdpSocket::UdpSocket(int localPort) : _socket(std::make_unique<QUdpSocket>()) {
    _socket->setProxy(QNetworkProxy::NoProxy);
    if (!_socket->bind(QHostAddress::AnyIPv4, static_cast<quint16>(localPort), QUdpSocket::DontShareAddress))
        throw SocketError(_socket->errorString());
}

UdpSocket::~UdpSocket() = default;

int UdpSocket::LocalPort() const {
    return _socket->localPort();
}

void UdpSocket::Send(const QByteArray& data, const QString& address, int port) {
    if (_socket->writeDatagram(data, QHostAddress(address), static_cast<quint16>(port)) < 0)
        throw SocketError(_socket->errorString());
}

Task<Datagram> UdpSocket::Receive() {
    // Waits a frame before even the first look, so a loop of calls takes one datagram per frame at
    // most: three that came together need three frames.
    do
        co_await NextFrame();
    while (!_socket->hasPendingDatagrams());

    const QNetworkDatagram datagram = _socket->receiveDatagram();
    if (!datagram.isValid())
        throw SocketError(_socket->errorString());
    co_return Datagram{datagram.senderAddress().toString(), datagram.data()};
}

} // namespace Engine
