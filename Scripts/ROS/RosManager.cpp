/*
 * Checks the link every half second, opens the topics that are not yet open while it is healthy,
 * and rebuilds it otherwise. A rebuild first marks all topics closed and notes the address, then
 * replaces the connection; the next healthy check opens the topics on it. A change of device model
 * swaps two subscribers without touching the connection.
 */
#include "Scripts/ROS/RosManager.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Settings.h"
#include "engine/phone/Phone.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::ROS {
namespace {

constexpr double CheckSeconds = 0.5;
constexpr double ProbeSeconds = 0.1;
constexpr int ProbeCount = 10;

template <typename T>
void MakeAvailable(RosSubscriber<T>& subscriber) {
    // The flag is tested first because Subscribe would add another subscription at each check.
    subscriber.isAvaiable = subscriber.isAvaiable || subscriber.Subscribe();
}

template <typename T>
void MakeAvailable(RosPublisher<T>& publisher) {
    publisher.isAvaiable = publisher.isAvaiable || publisher.Advertise();
}

} // namespace

// A topic missing from this list would be neither opened nor marked closed by the checks.
void RosManager::ForEachTopic(const auto& visit) {
    std::apply(
        [&visit](auto&... topics) { (visit(topics), ...); },
        std::tie(leftImage, rightImage, cloud, odom, systemInfo, rtkNmea, rtkRtcm, latancyInfoSub, latancyInfoPub));
}

void RosManager::OnStart() {
    FollowProfile();
    Settings::DeviceModelChangedEvent.AddListener(this, [this](const QString& model) { OnDeviceModelChanged(model); });
    StartTask(Timer());
}

void RosManager::OnQuit() {
    rosBridge.SafeDestory();
}

void RosManager::OnDeviceModelChanged(const QString& /*deviceModel*/) {
    FollowProfile();
    // Tried at once rather than at the next check; if the link is down, Timer opens them later.
    MakeAvailable(cloud);
    MakeAvailable(odom);
}

void RosManager::OnConnectionMethodChange(const QString& /*method*/) {
    StartTask(ForceRebuild());
}

void RosManager::CheckConnectionByUsb() {
    if (Settings::CurConnectionMethodType != Types::ConnectionMethodType::usb ||
        Engine::Phone::Current().Platform() != Engine::PlatformKind::Android)
        return;
    LOG::LogWarn("----------- Connect Usb Again !");
    Settings::StartUsbDiscovery();
}

Engine::Task<> RosManager::Timer() {
    for (;;) {
        if (IsHealthy()) {
            _preIsConnected = true;
            OpenTopics();
        } else {
            co_await Rebuild();
        }
        co_await Engine::Seconds(CheckSeconds);
    }
}

Engine::Task<> RosManager::Rebuild() {
    LeaveTopics();
    // True after a healthy check, so a lost link sets off one USB search; the retries after it
    // find false here and skip the search.
    if (_preIsConnected) {
        CheckConnectionByUsb();
        _preIsConnected = rosBridge.IsAlive();
    }
    LOG::LogWarn("Try to connect to rosbridge!");
    // SafeCreate does nothing while a socket is held, so the old one has to go first.
    rosBridge.SafeDestory();
    co_await Engine::Seconds(0.1);

    rosBridge.SafeCreate(Settings::serverIP, Settings::wsServerPort);
    // Waits at most 10 times 0.1 seconds, one second in all, and less once the link is up.
    for (int tries = ProbeCount; tries > 0 && !rosBridge.IsAlive(); --tries)
        co_await Engine::Seconds(ProbeSeconds);
}

Engine::Task<> RosManager::ForceRebuild() {
    LeaveTopics();
    LOG::LogWarn("Try to connect to rosbridge!");
    rosBridge.SafeDestory();
    co_await Engine::Seconds(0.2);

    LOG::LogWarn("service IP : " + Settings::serverIP);
    rosBridge.SafeCreate(Settings::serverIP, Settings::wsServerPort);
}

/// Without an address there is nothing to rebuild towards.
bool RosManager::IsHealthy() const {
    // A changed address counts as unhealthy even while the old connection is still up.
    return Settings::serverIP.isEmpty() || (rosBridge.IsAlive() && Settings::serverIP == serverIpPrev);
}

void RosManager::OpenTopics() {
    ForEachTopic([](auto& topic) { MakeAvailable(topic); });
}

/// The first step of a rebuild towards the current address.
void RosManager::LeaveTopics() {
    ForEachTopic([](RosTopic& topic) { topic.isAvaiable = false; });
    serverIpPrev = Settings::serverIP;
}

/// The old subscriptions stay on the connection until it is next rebuilt; what they deliver is dropped.
void RosManager::FollowProfile() {
    cloud = {rosBridge, Settings::cloudTopic, CloudCapacity};
    odom = {rosBridge, Settings::odomTopic, OdomCapacity};
}

} // namespace Quorvel::ROS
