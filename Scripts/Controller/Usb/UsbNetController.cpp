/*
 * Supplies UsbFinder with the phone's USB address, which it gets from the plugin, and ends the
 * discovery once a device has answered and ROS is connected, except on an iPhone, where OnFrame
 * leaves it running. Without a plugin or a USB network the discovery is called off. The gateway
 * cache lives in the phone's preferences, and the discovery does not consult it.
 */
#include "Scripts/Controller/Usb/UsbNetController.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/ROS/RosManager.h"
#include "engine/phone/Phone.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Usb {
namespace {

/// The plugin needs this long between reporting the network and knowing its address.
constexpr double AddressDelay = 0.4;

} // namespace

UsbNetController* UsbNetController::Instance() {
    // The weak reference reads as null before OnCreate has run or once the controller is
    // destroyed, and the scene is searched then.
    if (!_instance)
        _instance = Engine::Scene::Current().FindComponent<UsbNetController>();
    return _instance.Get();
}

void UsbNetController::InitController() {
    const Engine::Scene& scene = Engine::Scene::Current();
    if (!droxPlugin)
        droxPlugin = scene.FindComponent<DroxPlugin>(Engine::Scene::Search::IncludeInactive);
    if (!rosManager)
        rosManager = scene.FindComponent<ROS::RosManager>(Engine::Scene::Search::IncludeInactive);
}

void UsbNetController::OnFrame() {
    if (!Utils::IsIphonePlatform() && HasFoundDevice() && rosManager && rosManager->isConnected())
        Disconnect();
}

void UsbNetController::StartConnect(TextCallback onDeviceDiscovered) {
    // The flag is static, so a discovery in one controller also holds back a start in another.
    if (!_isConnected)
        StartDiscovery(RequireUsbAddress(), std::move(onDeviceDiscovered));
}

Engine::Task<std::optional<QString>> UsbNetController::CheckUsbNetwork() {
    if (!droxPlugin || !droxPlugin->CheckUsbNetwork())
        co_return std::nullopt;
    co_await Engine::Seconds(AddressDelay);
    co_return droxPlugin->GetUsbNetGateway_Directly();
}

Engine::Task<std::optional<QString>> UsbNetController::RequireUsbAddress() {
    const std::optional<QString> address = co_await CheckUsbNetwork();
    // An empty address is turned into none, so Discover calls the discovery off instead of
    // reporting a parse error.
    if (address && !address->isEmpty())
        co_return address;
    LOG::LogErr("Usb Network Gateway Is Null Or Empty ！");
    co_return std::nullopt;
}

void UsbNetController::OnSendingBegun() {
    LOG::Log("UsbFinder, Start Send Request !");
}

void UsbNetController::CacheGateway(const QString& gatewayStr) {
    LOG::Log("Set Gateway Cache : " + gatewayStr);
    Engine::Preferences& preferences = Engine::Phone::Current().GetPreferences();
    preferences.SetString(USB_NET_GATEWAY_CATCH, gatewayStr);
    preferences.Save();
}

QString UsbNetController::GetCacheGateway() {
    return Engine::Phone::Current().GetPreferences().GetString(USB_NET_GATEWAY_CATCH);
}

void UsbNetController::CheckGatewayCacheChange(const QString& gatewayStr) {
    // An empty gateway never replaces the cached one, and an unchanged one costs no save.
    if (!gatewayStr.isEmpty() && gatewayStr != GetCacheGateway())
        CacheGateway(gatewayStr);
}

} // namespace Quorvel::Usb
