/*
 * Runs a repeating tick that feeds the queue and drains a limited share of it into the cloud
 * manager. Within a tick the sources come first (a requested file, the test cloud, the device's
 * messages), then the move, then the manager's ApplyNeeded. What one tick cannot move stays queued
 * for the next ones.
 */
#include "Scripts/Render3D/CloudRender/CloudRender.h"

#include "Scripts/Common/Log.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Render3D/CloudRender/CloudManager.h"
#include "Scripts/SystemMonitor.h"
#include "engine/tasks/Waits.h"

#include <QFileInfo>

namespace Quorvel::Render3D {
namespace {

constexpr int TestCloudPoints = 102'400;

} // namespace

void CloudRender::Reset() {
    cloudReader.Clear();
    cloudManager->Reset();
}

void CloudRender::Refresh() {
    cloudManager->Refresh();
}

Engine::Task<> CloudRender::Timer() {
    for (;;) {
        // The pause starts after the tick has ended, so a slow tick stretches the period and two
        // ticks never overlap.
        Engine::RunLogged([this] { Tick(); });
        co_await Engine::Seconds(0.1);
    }
}

void CloudRender::Tick() {
    // A point with a whole ring behind it would be overwritten anyway.
    cloudReader.capacity = std::max(CloudQueue::DefaultCapacity, cloudManager->Capacity());
    // The path is cleared before the load, so a file that fails is not tried again on each tick.
    if (const QString path = std::exchange(filePath, {}); QFileInfo(path).isFile())
        LoadFile(path);
    if (TogglePointCloudSim.IsOn())
        FillTestCloud();
    TakeMessages();
    MovePoints();
    cloudManager->ApplyNeeded();
}

void CloudRender::LoadFile(const QString& path) {
    LOG::PrintVariable("filePath", path);
    try {
        cloudReader.Push(path);
    } catch (const Engine::Error& error) {
        // The error ends here, so the rest of the tick still runs, but OnFileLoaded is not raised.
        LOG::LogErr(Engine::Format("Cannot show the cloud in {0}: {1}", path, error.what()));
        return;
    }
    OnFileLoaded.Invoke();
}

void CloudRender::FillTestCloud() {
    timeCost2.tic();
    // Refills only an empty queue. At the default of 1024 points a tick, one test cloud lasts 100
    // ticks, about ten seconds.
    if (cloudReader.Count() == 0)
        cloudReader.Push(TestCloudPoints);
    timeCost2.toc();
}

void CloudRender::TakeMessages() {
    if (!enableUpdate) {
        // Clearing while updates are off keeps old messages from piling up and appearing once
        // updates are on again.
        rosManager->cloud.Clear();
        return;
    }
    const auto messages = rosManager->cloud.TakeAll();
    for (const Engine::Ros::PointCloud2& message : std::views::reverse(messages)) {
        timeCost1.tic();
        cloudReader.Push(message);
        ++SystemMonitor::fps["rosCloudFPS"].count;
        timeCost1.toc();
    }
}

void CloudRender::MovePoints() {
    // The minimum with Count keeps Pop from throwing on an empty queue.
    const std::uint32_t count = std::min(cloudReader.Count(), targetPopPointCount);
    if (count == 0)
        return;
    timeCost3.tic();
    for (std::uint32_t k = 0; k < count; ++k)
        cloudManager->PushBack(cloudReader.Pop());
    timeCost3.toc();
    TextCloudInfo.SetText(Engine::Format("pointIndex={0}\npopPointCount={1}", cloudManager->index, count));
}

} // namespace Quorvel::Render3D
