/*
 * Answers questions about the host's interfaces, name and ports through Qt's network classes,
 * keeping no state between calls. The two listing functions return IPv4 addresses as text, which
 * AddressBytes can turn into raw bytes.
 */
#include "engine/network/HostNetwork.h"

#include "engine/core/Error.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUdpSocket>

namespace Engine::HostNetwork {
namespace {

bool IsIPv4(const QHostAddress& address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

// Tries the port by taking it on every IPv4 interface, unshared, and gives it up when the socket
// goes out of scope. The answer holds only for that moment. Without NoProxy, a proxy set for the
// application could come into play.
template <typename Socket>
bool Binds(quint16 port) {
    Socket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    return socket.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress);
}

} // namespace

QStringList IPv4Addresses(Interfaces which) {
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        const bool isWanted = which == Interfaces::All || adapter.type() == QNetworkInterface::Wifi ||
                              adapter.type() == QNetworkInterface::Ethernet;
        if (!isWanted || !adapter.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (IsIPv4(entry.ip()))
                addresses += entry.ip().toString();
        }
    }
    return addresses;
}

std::optional<QStringList> ResolveOwnName() {
    const QHostInfo host = QHostInfo::fromName(QHostInfo::localHostName());
    if (host.error() != QHostInfo::NoError)
        return std::nullopt;
    // An empty list means that the name resolved, but to no IPv4 address; a failed lookup returns
    // nullopt instead.
    QStringList addresses;
    for (const QHostAddress& address : host.addresses()) {
        if (IsIPv4(address))
            addresses += address.toString();
    }
    return addresses;
}

QByteArray AddressBytes(const QString& address) {
    const QHostAddress parsed(address);
    if (parsed.isNull())
        throw Error('"' + address + "\" is not an IP address");
    // An IPv4 address is the last four bytes of its IPv6 form.
    const Q_IPV6ADDR bytes = parsed.toIPv6Address();
    // The IPv6 form of an IPv4 address is 12 bytes of prefix and then its own 4, which right(4)
    // keeps; for IPv6, right(16) keeps everything.
    return QByteArray(reinterpret_cast<const char*>(bytes.c), sizeof bytes.c).right(IsIPv4(parsed) ? 4 : 16);
}

bool CanBind(quint16 port) {
    return Binds<QTcpSocket>(port) && Binds<QUdpSocket>(port);
}

} // namespace Engine::HostNetwork
