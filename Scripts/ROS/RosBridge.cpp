#include "Scripts/ROS/RosBridge.h"

#include "Scripts/Common/Log.h"
#include "Scripts/DeviceApi.h"

namespace Quorvel::ROS {

using Engine::Ros::RosSocket;

void RosBridge::SafeCreate(const QString& ip, int port) {
    if (rosSocket)
        return;
    rosSocket = std::make_unique<RosSocket>(
        DeviceApi::BridgeUrl(ip, port),
        RosSocket::Handlers{.onConnected = [this] { OnConnected(); }, .onClosed = [this] { OnClosed(); }});
}

void RosBridge::SafeDestory() {
    // In this order, or a connection that opens at the last moment could set the flag again.
    rosSocket.reset();
    _isConnected = false;
}

void RosBridge::OnConnected() {
    _isConnected = true;
    LOG::LogWarn("RosBridge OnConnected!");
}

void RosBridge::OnClosed() {
    _isConnected = false;
    LOG::LogWarn("RosBridge OnClosed!");
}

} // namespace Quorvel::ROS
