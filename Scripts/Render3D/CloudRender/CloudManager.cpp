/*
 * Spreads the points over equal containers and treats them as one ring, with index as the write
 * position across all of them. PushBack writes into a container's buffers and marks it;
 * ApplyNeeded starts a delayed upload for each marked container, which clears the mark. The wanted
 * point count decides how many containers there are.
 */
#include "Scripts/Render3D/CloudRender/CloudManager.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Render3D/CloudRender/PointColors.h"
#include "Scripts/Settings.h"
#include "engine/phone/Phone.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Render3D {
namespace {

constexpr double UploadSpacing = 0.03;
// The largest 32-bit count has no exact float and would round up to this, so the bound is 2^32
// itself, tested with >=.
constexpr float TwoToThe32 = 0x1p32F;

/// Towards zero; what no count can be gives the nearest that it can.
std::uint32_t Truncate(float value) {
    if (value >= TwoToThe32)
        return std::numeric_limits<std::uint32_t>::max();
    // NaN fails both comparisons and gives 0.
    return value > 0 ? static_cast<std::uint32_t>(value) : 0;
}

} // namespace

void CloudManager::OnStart() {
    const auto kind = Engine::Phone::Current().Platform();
    if (kind == Engine::PlatformKind::IPhone || kind == Engine::PlatformKind::MacOS)
        cloudContainerType = CloudContainerType::VFX;
    LOG::PrintVariable("platform", ToString(kind));
    LOG_VARIABLE(cloudContainerType);
    // Must come before SetPointCount, which would otherwise build nothing.
    isStarted = true;
    SetPointCount(PointCloud);
}

void CloudManager::PushBack(const DroxPoint& point) {
    if (containers.empty())
        return;
    const std::uint32_t size = ContainerPointCount();
    // With containers of 16384 points, index 40000 is slot 7232 of container 2.
    const std::uint32_t slot = index % size;
    CloudContainer& container = *containers[index / size];
    ICloud& cloud = *container.cloud;

    const PointColors colors = ColorsOf(point);
    for (std::size_t type = 0; type < colors.size(); ++type)
        cloud.BGRs[type][slot] = colors[type];
    cloud.SetPosition(slot, point.x, point.y, point.z);
    // Reset hid it; its first new point shows it again.
    if (!container.obj->IsActiveSelf())
        container.obj->SetActive(true);
    container.needApply = true;

    if (++index == containers.size() * size)
        index = 0;
}

void CloudManager::ApplyNeeded() {
    int marked = 0;
    for (const auto& container : containers) {
        // Three marked containers upload after 0, 0.03 and 0.06 seconds.
        if (container->needApply)
            StartTask(DelayApply(container.get(), marked++ * UploadSpacing));
    }
}

Engine::Task<> CloudManager::DelayApply(Engine::WeakRef<CloudContainer> container, double delay) {
    co_await Engine::Seconds(delay);
    // Meanwhile it may have been removed, emptied, or uploaded by the task of another tick.
    if (!container || !container->needApply)
        co_return;
    // The colouring is read at upload time, so after a change of it, marking by Refresh is enough
    // for the next uploads to show it.
    container->cloud->SetColors(Settings::cloudType);
    container->cloud->ApplyAll();
    container->needApply = false;
}

void CloudManager::Refresh() {
    for (const auto& container : containers)
        container->needApply = true;
}

void CloudManager::Reset() {
    index = 0;
    for (const auto& container : containers)
        container->Reset(ContainerPointCount(), PointSize, PointTransparency);
}

void CloudManager::SetPointCount(std::uint32_t value) {
    PointCloud = value;
    const std::uint32_t size = ContainerPointCount();
    // With the default values and a renderer that takes 16384 points, 1,800,000 / 16384 gives 109
    // containers, 1,785,856 points in all.
    SetContainerCount(size > 0 ? value / size : 0);
}

void CloudManager::SetPointCount(float value) {
    SetPointCount(Truncate(value));
}

void CloudManager::SetContainerCount(std::uint32_t containerCount) {
    if (!isStarted)
        return;
    LOG_VARIABLE(containerCount);
    if (containerCount < containers.size())
        RemoveOldest(containers.size() - containerCount);
    // A size of 0 would have PushBack divide by zero, so then no container is made.
    while (containers.size() < containerCount && ContainerPointCount() > 0)
        AddContainer();
}

void CloudManager::SetPointSize(float value) {
    PointSize = Truncate(value);
    for (const auto& container : containers)
        container->cloud->SetPointSize(PointSize);
}

void CloudManager::SetPointTransparency(float value) {
    PointTransparency = value;
    for (const auto& container : containers)
        container->cloud->SetPointTransparency(value);
}

std::uint32_t CloudManager::ContainerPointCount() const {
    return std::min(TargetContainerPointCount, CloudContainer::GetMaxPointCount(cloudContainerType));
}

void CloudManager::AddContainer() {
    auto container = std::make_unique<CloudContainer>(cloudContainerType, Object());
    container->Reset(ContainerPointCount(), PointSize, PointTransparency);
    container->obj->SetName(Engine::Format("CloudContainer {0}", containers.size()));
    containers.push_back(std::move(container));
}

void CloudManager::RemoveOldest(std::size_t count) {
    // The oldest points are in the containers that the write position would come to next.
    const std::size_t current = index / ContainerPointCount();
    // Of four containers with the write position in 2, removing two takes 3 and 0.
    for (std::size_t ahead = 1; ahead <= count; ++ahead) {
        const std::size_t position = (current + ahead) % containers.size();
        std::exchange(containers[position], nullptr)->Release();
        // The containers behind close up, so the index moves back with its container: from 2 to 1
        // in that example.
        if (position < current)
            index -= ContainerPointCount();
    }
    std::erase(containers, nullptr);
    if (containers.empty())
        index = 0;
}

} // namespace Quorvel::Render3D
