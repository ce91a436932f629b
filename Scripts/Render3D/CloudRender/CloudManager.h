#pragma once

#include "Scripts/Render3D/CloudRender/CloudContainer.h"
#include "Scripts/Render3D/CloudRender/DroxPoint.h"

namespace Quorvel::Render3D {

/// The displayed cloud: a ring of containers in which each new point takes the place of the oldest.
class CloudManager : public Engine::Component {
public:
    // To be set before the start step; later, through the operations below.
    CloudContainerType cloudContainerType = CloudContainerType::VFX;
    /// The wanted number of points. The ring holds the whole containers of it.
    std::uint32_t PointCloud = 1'800'000;
    std::uint32_t PointSize = 4;
    /// 1 is opaque.
    float PointTransparency = 1;
    std::uint32_t TargetContainerPointCount = 16384;

    std::vector<std::unique_ptr<CloudContainer>> containers;
    /// The write position, over the whole ring.
    std::uint32_t index = 0;

    /// The number of points that the ring holds when it is full.
    std::size_t Capacity() const { return containers.size() * ContainerPointCount(); }

    /// Writes a point in all three colourings, so that a change of colouring computes nothing. An empty ring drops it.
    void PushBack(const DroxPoint& point);

    /// Uploads the marked containers one after the other, so that no frame pays for all.
    void ApplyNeeded();

    /// Marks every container.
    void Refresh();
    void Reset();

    void SetPointCount(std::uint32_t value);
    void SetPointCount(float value);
    /// Shrinking drops the oldest points. Does nothing before the start step.
    void SetContainerCount(std::uint32_t containerCount);
    void SetPointSize(float value);
    void SetPointTransparency(float value);

protected:
    void OnStart() override;

private:
    std::uint32_t ContainerPointCount() const;
    void AddContainer();
    void RemoveOldest(std::size_t count);
    static Engine::Task<> DelayApply(Engine::WeakRef<CloudContainer> container, double delay);

    bool isStarted = false;
};

} // namespace Quorvel::Render3D
