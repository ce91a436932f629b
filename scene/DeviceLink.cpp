/*
 * Creates the components that talk to the device and joins them by pointers. Each pointer is set
 * once both ends exist, so the order of creation can follow other needs.
 */
#include "scene/DeviceLink.h"

#include "Scripts/Controller/Usb/UsbNetController.h"
#include "Scripts/ROS/LatencyInfo.h"

namespace Quorvel::Screens {

DeviceLink::DeviceLink(Engine::Scene& scene, Settings& settings, UI::Toast& toast) {
    // First, as it binds the process's sockets to the device's network.
    droxPlugin = &scene.Create<DroxPlugin>(DroxPlugin::ObjectName);
    droxPlugin->toast = &toast;

    rosManager = &scene.Create<ROS::RosManager>("RosManager");
    // The plugin is created before the manager, so it cannot be given this any earlier.
    droxPlugin->rosManager = rosManager;

    auto& usbNetController = scene.Create<Usb::UsbNetController>("UsbNetController");
    usbNetController.droxPlugin = droxPlugin;
    usbNetController.rosManager = rosManager;

    auto& latencyInfo = scene.Create<LatencyInfo>("LatencyInfo");
    latencyInfo.rosManager = rosManager;

    // Last, since it takes pointers to both the manager and latencyInfo.
    systemMonitor = &scene.Create<SystemMonitor>("SystemMonitor");
    systemMonitor->rosManager = rosManager;
    systemMonitor->settings = &settings;
    systemMonitor->latencyInfo = &latencyInfo;
}

} // namespace Quorvel::Screens
