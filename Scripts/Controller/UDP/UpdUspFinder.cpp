/*
 * Listens on a UDP port for devices that answer from the phone's subnet, and sends one request to
 * each other host there when asked. StartFindIp replaces whatever ran before and leaves Receive
 * running as a task. Send relies on the socket and subnet that StartFindIp set, and Close ends
 * both the task and the socket.
 */
#include "Scripts/Controller/UDP/UpdUspFinder.h"

#include "engine/core/Format.h"
#include "engine/core/LogStream.h"

namespace Quorvel::Usb {

void UpdUspFinder::StartFindIp(const std::optional<Common::Version>& gateway, TextCallback onDeviceDiscovered,
                               TextCallback onDebugMessage) {
    if (!gateway)
        return Engine::LogStream::Error("Gateway is empty！");

    // A finder that is already running holds the local port, so it goes before the new socket
    // binds to it.
    Close();
    _subnet.emplace(*gateway);
    _onDeviceDiscovered = std::move(onDeviceDiscovered);
    _onDebugMessage = std::move(onDebugMessage);
    Report("网关：" + _subnet->Gateway());
    try {
        _udpClient.emplace(ports.local);
        Report(Engine::Format("UDP Finder 启动成功, Port {0}", _udpClient->LocalPort()));
        StartTask(Receive());
    } catch (const Engine::SocketError& failure) {
        // After a failed bind _udpClient stays empty, so a later Send logs that the finder has not
        // been started.
        fmt::print("UDPFinder Server Error:{0}\n", failure.what());
    }
}

Engine::Task<> UpdUspFinder::Receive() {
    try {
        while (_udpClient) {
            const Engine::Datagram reply = co_await _udpClient->Receive();
            if (!_subnet->MayBeDevice(reply.sender))
                continue;
            // Called through a copy, since the callback may start the finder again and so replace
            // the member while it runs.
            if (const TextCallback report = _onDeviceDiscovered)
                report(reply.sender);
            Report("收到客户端发送过来的数据: " + QString::fromUtf8(reply.data) + " \n 发现设备ip: " + reply.sender +
                   ' ');
        }
    } catch (const std::exception& failure) {
        Engine::LogStream::Error(QString("UDPFinder Receive Error:") + failure.what());
        Close();
    }
}

void UpdUspFinder::Send(const QString& requestContent) {
    try {
        // The subnet is set before the socket, so once there is a socket _subnet can be read too.
        if (!_udpClient)
            throw Engine::SocketError("The finder has not been started");
        for (const QString& host : _subnet->OtherHosts())
            _udpClient->Send(requestContent.toUtf8(), host, ports.server);
        Report("发送请求信息！");
        Engine::LogStream::Info("UDPFinder Send Request Message ！");
    } catch (const Engine::SocketError& failure) {
        Engine::LogStream::Error(QString("UDPFinder Send Error:") + failure.what());
    }
}

void UpdUspFinder::Report(const QString& msg) const {
    if (_onDebugMessage)
        _onDebugMessage(msg);
}

void UpdUspFinder::Close() {
    StopAllTasks();
    _udpClient.reset();
}

} // namespace Quorvel::Usb
