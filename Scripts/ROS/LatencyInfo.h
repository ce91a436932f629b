#pragma once

#include "Scripts/Common/TimeCost.h"
#include "engine/scene/Component.h"

namespace Quorvel {

namespace ROS {
class RosManager;
}

/// Measures the link's latency, as half the time that a probe takes to the device's bridge and back.
class LatencyInfo : public Engine::Component {
public:
    /// Without one the probe does nothing.
    ROS::RosManager* rosManager = nullptr;

    Common::Debug::TimeCost timeCost{"LatencyInfo"};

protected:
    void OnStart() override;

private:
    Engine::Task<> TimerPublisher();
    Engine::Task<> TimerSubscriber();
    void RosAppInfoCallback();
};

} // namespace Quorvel
