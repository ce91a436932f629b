#pragma once

#include "engine/tasks/Task.h"

#include <QStringList>

namespace Quorvel::Common::Utils {

/// True on macOS too. Neither can reach the scanner over USB.
bool IsIphonePlatform();

/// Of every interface that is up.
QStringList GetLocalIPv4Addresses();

/// The first IPv4 address on Wi-Fi or Ethernet, or an empty text.
QString GetLocalIPAddress();

/// The first IPv4 address of the phone's host name, or an empty text.
QString GetLocalIPv4();

/// The phone's address as the internet sees it, or an empty text.
Engine::Task<QString> GetExtranetIpAddress();

bool IsInSameSubnet(const QString& ipAddress, const QString& networkAddress, const QString& subnetMask);

/// Whether the port can be bound, for TCP and for UDP.
bool IsPortAvailable(int port);

struct ExecuteResult {
    int returncode = 0;
    QString stdout_;
    QString stderr_;

    QString ToString() const;
};

/// Runs a program, without a shell, to its end. Throws Engine::Error when it does not start.
ExecuteResult ExecuteCommand(const QString& command, const QString& arguments);

} // namespace Quorvel::Common::Utils
