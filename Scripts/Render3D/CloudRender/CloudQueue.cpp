/*
 * Fills a bounded queue of points from three kinds of source: a device message, a PCD file or a
 * random generator. Each Push turns its input into DroxPoints and hands them one by one to Append,
 * which keeps the queue within its capacity by dropping from the front. Pop takes from that same
 * front, so points leave in the order they came.
 */
#include "Scripts/Render3D/CloudRender/CloudQueue.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Render3D/CloudRender/PcdReader.h"
#include "engine/ros/RosMessages.h"

#include <QFile>

#include <random>

namespace Quorvel::Render3D {
namespace {

constexpr std::size_t UsualMostPoints = 5000;

// Gives no value when the message has no "rgb" field; its points then keep the white that
// DroxPoint::At gives them.
std::optional<std::size_t> ColorOffset(const Engine::Ros::PointCloud2& cloud) {
    const auto field = std::ranges::find(cloud.fields, "rgb", &Engine::Ros::PointField::name);
    return field != cloud.fields.end() ? std::optional<std::size_t>(field->offset) : std::nullopt;
}

} // namespace

void CloudQueue::Push(const Engine::Ros::PointCloud2& cloud) {
    const std::size_t step = cloud.point_step;
    if (step == 0)
        return;
    const auto colorOffset = ColorOffset(cloud);
    // An absent offset compares less than any number, so a cloud without colour passes. The size
    // test must come first, or the unsigned subtraction could wrap. With a step of 16 the offset
    // may be at most 12.
    if (step < DroxPoint::PositionSize || colorOffset > step - DroxPoint::ColorSize) {
        LOG::LogWarn(Engine::Format("Skip a cloud whose fields do not fit its points, point_step={0}", step));
        return;
    }

    const std::span data(reinterpret_cast<const std::uint8_t*>(cloud.data.constData()),
                         static_cast<std::size_t>(cloud.data.size()));
    // The division leaves out a partial record at the end.
    const std::size_t count = data.size() / step;
    for (std::size_t k = 0; k < count; ++k) {
        const auto record = data.subspan(k * step, step);
        DroxPoint point = DroxPoint::At(record.first<DroxPoint::PositionSize>());
        if (colorOffset) {
            const auto color = record.subspan(*colorOffset, DroxPoint::ColorSize);
            point = {point.x, point.y, point.z, color[0], color[1], color[2], color[3]};
        }
        if (point.IsFinite())
            Append(point);
    }
    if (count > UsualMostPoints)
        LOG::LogWarn(Engine::Format("Receive too much points, pointCount={0}", count));
}

void CloudQueue::Push(const QString& file) {
    QFile pcd(file);
    if (!file.endsWith(".pcd") || !pcd.exists())
        return;
    if (!pcd.open(QIODevice::ReadOnly))
        throw Engine::Error(pcd.errorString());
    // ReadPcd finishes before the first Append, so an error leaves the queue as it was.
    for (const DroxPoint& point : ReadPcd(pcd, capacity))
        Append(point);
}

void CloudQueue::Push(int randomPointCount) {
    std::mt19937_64 generator(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Whole steps from -10000 to 9999 over the divisor: 1000 gives -10 to 9.999, and 5000 gives -2
    // to 1.9998.
    const auto coordinate = [&generator](float divisor) {
        return static_cast<float>(std::uniform_int_distribution(-10000, 9999)(generator)) / divisor;
    };
    const auto channel = [&generator] {
        return static_cast<std::uint8_t>(std::uniform_int_distribution(150, 254)(generator));
    };
    for (int k = 0; k < randomPointCount; ++k)
        Append({coordinate(1000), coordinate(5000), coordinate(1000), channel(), channel(), channel()});
}

DroxPoint CloudQueue::Pop() {
    // On an empty queue at() throws before pop_front is reached, which would be undefined there.
    const DroxPoint oldest = points.at(0);
    points.pop_front();
    return oldest;
}

void CloudQueue::Append(const DroxPoint& point) {
    points.push_back(point);
    // A loop, because capacity can be lowered between calls and then more than one point has to
    // go.
    while (points.size() > capacity)
        points.pop_front();
}

} // namespace Quorvel::Render3D
