#pragma once

#include "Scripts/Controller/Usb/UsbFinder.h"
#include "engine/core/Event.h"

namespace Quorvel {
class DroxPlugin;
}

namespace Quorvel::ROS {
class RosManager;
}

namespace Quorvel::Usb {

enum class UsbNetErrorState { None = 0, GatewayNoFound = 1, ConnectionError = 2 };

/// The app's USB discovery. It ends by itself once a device has answered and the ROS link is up.
class UsbNetController : public UsbFinder {
public:
    static constexpr auto USB_NET_GATEWAY_CATCH = "USB_NET_GATEWAY_CATCH";

    UsbNetController() : UsbFinder(_isConnected) {}

    /// None in a scene without one.
    static UsbNetController* Instance();

    /// A discovery is running; it does not say that a device was found.
    static bool IsConnected() { return _isConnected; }

    /// Looked up at the start unless the scene sets them.
    DroxPlugin* droxPlugin = nullptr;
    ROS::RosManager* rosManager = nullptr;

    Engine::Event<const QString&> OnDebugMessage;
    Engine::Event<UsbNetErrorState> OnGetGatewayError;

    /// The callback gets the address of every answer. Ignored while a discovery runs.
    void StartConnect(TextCallback onDeviceDiscovered);

    /// The phone's address on its USB interface.
    Engine::Task<std::optional<QString>> CheckUsbNetwork();

    static void CacheGateway(const QString& gatewayStr);
    static QString GetCacheGateway();
    static void CheckGatewayCacheChange(const QString& gatewayStr);

protected:
    void OnCreate() override { _instance = this; }
    void OnStart() override { InitController(); }
    void OnFrame() override;

    void Forward(Line, const QString& msg) override { OnDebugMessage.Invoke(msg); }
    void OnSendingBegun() override;
    void OnSweepDone() override { DebugMsg("UsbFinder Send Request! "); }

private:
    void InitController();
    Engine::Task<std::optional<QString>> RequireUsbAddress();

    static inline Engine::WeakRef<UsbNetController> _instance;
    static inline bool _isConnected = false;
};

} // namespace Quorvel::Usb
