#pragma once

#include "Scripts/ROS/RosPublisher.h"
#include "Scripts/ROS/RosSubscriber.h"
#include "engine/scene/Component.h"

namespace Quorvel::ROS {

/// Keeps the link to the ROS bridge at Settings::serverIP up, with every topic subscribed or advertised.
class RosManager : public Engine::Component {
public:
    // Room for what arrives while a consumer is held up for about a second. Of pictures only the newest is shown.
    static constexpr std::size_t ImageCapacity = 2;
    static constexpr std::size_t CloudCapacity = 96;
    static constexpr std::size_t OdomCapacity = 512;
    static constexpr std::size_t NmeaCapacity = 128;
    static constexpr std::size_t StatusCapacity = 4;

    RosBridge rosBridge;

    RosSubscriber<Engine::Ros::Image> leftImage{rosBridge, "/camera/left", ImageCapacity};
    RosSubscriber<Engine::Ros::Image> rightImage{rosBridge, "/camera/right", ImageCapacity};

    /// These two take their topics from the device's profile, and start afresh when the model changes.
    RosSubscriber<Engine::Ros::PointCloud2> cloud{rosBridge, {}, CloudCapacity};
    RosSubscriber<Engine::Ros::Odometry> odom{rosBridge, {}, OdomCapacity};

    RosSubscriber<Engine::Ros::String> systemInfo{rosBridge, "/system_info", StatusCapacity};
    /// A receiver says several sentences at once, and a bridge with a queue would keep only the last of them.
    RosSubscriber<Engine::Ros::String> rtkNmea{rosBridge, "/rtk/nmea", NmeaCapacity, {.queueLength = 0}};
    RosPublisher<Engine::Ros::String> rtkRtcm{rosBridge, "/rtk/RTCM"};
    RosSubscriber<Engine::Ros::Header> latancyInfoSub{rosBridge, "/latency_info", 1};
    RosPublisher<Engine::Ros::Header> latancyInfoPub{rosBridge, "/latency_info"};

    bool isConnected() const { return rosBridge.IsAlive(); }

    void OnDeviceModelChanged(const QString& deviceModel);

    /// Rebuilds the link now, whatever its state.
    void OnConnectionMethodChange(const QString& method);

    /// Looks for the device on USB again, if that is how it is reached.
    static void CheckConnectionByUsb();

protected:
    void OnStart() override;
    void OnQuit() override;

private:
    Engine::Task<> Timer();
    Engine::Task<> Rebuild();
    Engine::Task<> ForceRebuild();
    bool IsHealthy() const;
    void OpenTopics();
    void LeaveTopics();
    void FollowProfile();
    void ForEachTopic(const auto& visit);

    QString serverIpPrev;
    bool _preIsConnected = false;
};

} // namespace Quorvel::ROS
