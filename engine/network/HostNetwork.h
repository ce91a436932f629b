#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// What the operating system knows of this host's own network.
namespace Engine::HostNetwork {

enum class Interfaces { All, WifiAndEthernet };

/// Of the interfaces that are up, in their order.
QStringList IPv4Addresses(Interfaces which);

/// The IPv4 addresses of the host's name; none when it does not resolve. It blocks.
std::optional<QStringList> ResolveOwnName();

/// The 4 or 16 bytes of an address. Throws Error for a text that is none.
QByteArray AddressBytes(const QString& address);

/// Whether the port is free, for TCP and for UDP.
bool CanBind(quint16 port);

} // namespace Engine::HostNetwork
