// The part of Settings that keeps the device's address and the connection method.
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/Usb/UsbNetController.h"
#include "Scripts/DeviceProfile.h"
#include "Scripts/Settings.h"
#include "engine/network/LinkTransport.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

namespace Quorvel {
namespace {

using Types::ConnectionMethodType;
using Usb::UsbNetController;

constexpr double PingSeconds = 0.5;

/// The first candidate that answers; a lone one is taken on trust. By value, as a new profile replaces the list.
Engine::Task<std::optional<QString>> FindDevice(QStringList candidates) {
    if (candidates.size() == 1)
        co_return candidates.first();
    // Each candidate gets the full wait, even if it answers sooner: when the third is the first to
    // answer, the search takes 1.5 seconds. An empty list gives nothing at once.
    for (const QString& address : candidates) {
        const auto ping = Engine::LinkTransport::Current().Ping(address, Settings::apiServerPort);
        co_await Engine::Seconds(PingSeconds);
        if (ping->HasAnswered())
            co_return address;
    }
    co_return std::nullopt;
}

/// False when none was running.
bool StopUsbDiscovery() {
    if (!UsbNetController::IsConnected())
        return false;
    UsbNetController::Instance()->Disconnect();
    return true;
}

Engine::Task<> DelayConnectByUsb(float delay) {
    if (delay > 0)
        co_await Engine::Seconds(delay);
    // The pause is needed just after a discovery was really stopped; otherwise the new one starts
    // straight away.
    if (StopUsbDiscovery())
        co_await Engine::Seconds(0.2);
    Settings::StartUsbDiscovery();
}

} // namespace

Engine::Task<> Settings::TimerDetectServerIp() {
    for (;;) {
        const std::optional<QString> address = co_await FindDevice(serverIpList);
        // Kept up to date under USB too, so that a switch to Wi-Fi has an address at hand. A pass
        // that finds none empties it.
        WifiNet_IP = address.value_or(QString());
        // The method is read after the search, as it may have changed during the waits. A failed
        // pass leaves serverIP at its last value.
        if (address && CurConnectionMethodType == ConnectionMethodType::wifi)
            serverIP = *address;
        // One listener's failure must not end the search for good.
        Engine::RunLogged([&address] { ServerConnectAction.Invoke(address.has_value()); });
        if (!address)
            LOG::LogErr("No server IP is available! IPs: [" + serverIpList.join(", ") + "]");
        co_await Engine::Seconds(1);
    }
}

void Settings::DeviceConnectionMethodChange(const QString& method) {
    if (method == connectionMethod)
        return;
    if (method == "usb" && !Utils::IsIphonePlatform())
        StopUsbDiscovery();

    // Both members are set before the event below, so its listeners already see the new method.
    connectionMethod = method;
    CurConnectionMethodType = Utils::ParseConnectionMethod(method);
    Store(DeviceProfile::ConnectionMethodKey, method);

    if (CurConnectionMethodType == ConnectionMethodType::usb) {
        ConnectDeviceByUsb(0);
    } else if (CurConnectionMethodType == ConnectionMethodType::wifi) {
        // Takes what the address task found last, without waiting for its next pass; this is empty
        // if that pass found nothing.
        serverIP = WifiNet_IP;
        LOG::LogWarn("service IP : " + serverIP);
    }
    ConnectionMethodChangeAction.Invoke(method);
    LOG::Log("Current connection method is : " + connectionMethod);
}

// Being static, it needs the scene's Settings component to run the task, and without one it starts
// nothing.
void Settings::ConnectDeviceByUsb(float delay) {
    if (Utils::IsIphonePlatform())
        LOG::LogErr("IOS platform is not support USB connection! Setting invalid!");
    else if (auto* settings = Engine::Scene::Current().FindComponent<Settings>())
        settings->StartTask(DelayConnectByUsb(delay));
}

void Settings::StartUsbDiscovery() {
    if (UsbNetController* controller = UsbNetController::Instance()) {
        // The address arrives through the callback, so serverIP may still hold the old one when
        // this returns.
        controller->StartConnect([](const QString& address) {
            serverIP = address;
            LOG::Log("USB connection established!, Ip: " + address);
        });
    }
}

void Settings::SetServerIP(const QString& ip) {
    if (ip.isEmpty())
        return;
    // Goes to the end, so it is tried after the others, from the task's next pass on. With a
    // second candidate in the list, the first is no longer taken without a ping.
    serverIpList.append(ip);
    // One key holds one address, so a later call replaces the stored one while the list keeps
    // both.
    Store("server-ip-manual", ip);
}

void Settings::SetCloudTopic(const QString& topic) {
    if (!topic.isEmpty())
        Store("cloud-topic", topic);
}

void Settings::SetOdomTopic(const QString& topic) {
    if (!topic.isEmpty())
        Store("odom-topic", topic);
}

void Settings::TestSetConnectionMethodNone() {
    // Changes just the stored setting; connectionMethod and the running connection stay as they
    // are.
    Store(DeviceProfile::ConnectionMethodKey, QString());
}

} // namespace Quorvel
