#pragma once

#include "engine/ros/RosSocket.h"

#include <atomic>
#include <memory>

namespace Quorvel::ROS {

/// Holds the one connection to the device's ROS bridge, and knows whether it is up.
class RosBridge {
public:
    ~RosBridge() { SafeDestory(); }

    /// Any thread may ask.
    bool IsAlive() const { return _isConnected; }

    /// Starts connecting, unless a connection is held already, be it a closed one.
    void SafeCreate(const QString& ip, int port);

    /// Closes the connection without unsubscribing or unadvertising anything, and forgets it.
    void SafeDestory();

    /// Only while the bridge is alive.
    Engine::Ros::RosSocket& Socket() const { return *rosSocket; }

private:
    void OnConnected();
    void OnClosed();

    std::atomic<bool> _isConnected = false;
    std::unique_ptr<Engine::Ros::RosSocket> rosSocket;
};

} // namespace Quorvel::ROS
