/*
 * Runs a discovery as cooperating tasks: Discover awaits the phone's address and opens the socket,
 * then SendDataAsync sweeps the subnet over and over while ReceiveDataLoop reports the answers.
 * Disconnect stops them and clears the flag and callback that StartDiscovery set; a failed start
 * or a failed receive ends there as well. Messages go to the log and, through Forward, to the
 * deriving class.
 */
#include "Scripts/Controller/Usb/UsbFinder.h"

#include "Scripts/Common/Log.h"
#include "engine/core/Format.h"
#include "engine/core/FrameTime.h"
#include "engine/network/UdpSocket.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Usb {
namespace {

constexpr double SocketDelay = 0.1;
// Seconds between two hosts: 254 hosts take about 2.54 s, so with SweepPause a host is asked again
// roughly every 3 s.
constexpr double HostPeriod = 0.01;
constexpr double SweepPause = 0.5;

} // namespace

void UsbFinder::StartDiscovery(Engine::Task<std::optional<QString>> startIp, TextCallback onDeviceDiscovered) {
    _onDeviceDiscovered = std::move(onDeviceDiscovered);
    // Raised before the address is known, so that another start is already ignored during that
    // wait.
    _isConnected = true;
    StartTask(Discover(std::move(startIp)));
}

void UsbFinder::Disconnect() {
    // Cleared here so that HasFoundDevice speaks only of the current discovery.
    _onFoundWait = false;
    _isConnected = false;
    _onDeviceDiscovered = nullptr;
    StopAllTasks();
    DebugMsg("UsbFinder Stop Find Device. \n");
}

void UsbFinder::DebugMsg(const QString& msg) {
    // The switch governs both outlets: while it is off, Forward gets nothing either.
    if (debugMsg) {
        LOG::Log(msg);
        Forward(Line::Progress, msg);
    }
}

void UsbFinder::DebugError(const QString& msg) {
    if (debugErr) {
        LOG::LogErr(msg);
        Forward(Line::Error, msg);
    }
}

Engine::Task<> UsbFinder::Discover(Engine::Task<std::optional<QString>> startIp) {
    try {
        const std::optional<QString> phoneAddress = co_await startIp;
        // The flag is already up, so giving up has to go through Disconnect, or later calls of
        // StartConnect would be ignored.
        if (!phoneAddress)
            co_return Disconnect();
        const UsbSubnet subnet = UsbSubnet::Parse(*phoneAddress);
        DebugMsg("Usb Network Gateway: " + subnet.Gateway());
        co_await Engine::Seconds(SocketDelay);

        const auto socket = std::make_shared<Engine::UdpSocket>(ports.local);
        // The receiver is started first and the sender pauses before its first sweep, so that
        // answers find someone listening.
        StartTask(ReceiveDataLoop(socket, subnet));
        StartTask(SendDataAsync(socket, subnet));
        DebugMsg(Engine::Format("UsbFinder Start! Port {0}", socket->LocalPort()));
    } catch (const std::exception& failure) {
        DebugError(QString("UsbFinder StartConnect Error: ") + failure.what());
        Disconnect();
    }
}

Engine::Task<> UsbFinder::SendDataAsync(Socket socket, UsbSubnet subnet) {
    co_await Engine::Seconds(SweepPause);
    OnSendingBegun();
    for (;;) {
        try {
            co_await Sweep(*socket, subnet);
            OnSweepDone();
        } catch (const std::exception& failure) {
            DebugError(QString("UsbFinder Sending, Error: ") + failure.what());
        }
        // Outside the try, so a sweep that fails at once still waits before the next one instead
        // of spinning.
        co_await Engine::Seconds(SweepPause);
    }
}

Engine::Task<> UsbFinder::Sweep(Engine::UdpSocket& socket, const UsbSubnet& subnet) {
    const QByteArray request = requestContent.toUtf8();
    // A frame is longer than a host's turn, so each frame sends to the hosts whose turn has come.
    double due = Engine::FrameTime::Now();
    for (const QString& host : subnet.OtherHosts()) {
        socket.Send(request, host, ports.server);
        // Counts on from the schedule and not from the clock, so a late frame is made up for:
        // after a 33 ms frame, three hosts are sent to before the next wait.
        due += HostPeriod;
        while (Engine::FrameTime::Now() < due)
            co_await Engine::NextFrame();
    }
}

Engine::Task<> UsbFinder::ReceiveDataLoop(Socket socket, UsbSubnet subnet) {
    try {
        for (;;) {
            const Engine::Datagram reply = co_await socket->Receive();
            if (!subnet.MayBeDevice(reply.sender))
                continue;
            _onFoundWait = true;
            // A copy, as the callback may disconnect.
            if (const TextCallback report = _onDeviceDiscovered)
                report(reply.sender);
            DebugMsg(Engine::Format("Found Device Ip: {0} ", reply.sender));
        }
    } catch (const Engine::SocketError& failure) {
        DebugError(QString("UsbFinder OnReceiving, Socket Error: ") + failure.what());
    } catch (const std::exception& failure) {
        // An exception from the callback lands here too and ends the discovery.
        DebugError(QString("UsbFinder OnReceiving, Error: ") + failure.what());
    }
    // The loop is left only by an exception; this stops the sender as well, which would otherwise
    // go on asking with nobody listening.
    Disconnect();
}

} // namespace Quorvel::Usb
