#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

/// The standard ROS messages, each with the members that are read here and under the names that they have on the wire.
namespace Engine::Ros {

struct String {
    static constexpr auto TypeName = "std_msgs/String";

    QString data;
};

struct Time {
    std::uint32_t secs = 0;
    std::uint32_t nsecs = 0;
};

struct Header {
    static constexpr auto TypeName = "std_msgs/Header";

    std::uint32_t seq = 0;
    Time stamp;
    QString frame_id;
};

/// Nothing vouches for the size of `data`: check it against the width and height before reading.
struct Image {
    static constexpr auto TypeName = "sensor_msgs/Image";

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    QByteArray data;
};

struct PointField {
    QString name;
    std::uint32_t offset = 0;
};

/// Nothing vouches for the step and the offsets: check them against `data` before reading.
struct PointCloud2 {
    static constexpr auto TypeName = "sensor_msgs/PointCloud2";

    std::vector<PointField> fields;
    std::uint32_t point_step = 0;
    QByteArray data;
};

struct Point {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct Quaternion {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;
};

struct Pose {
    Point position;
    Quaternion orientation;
};

struct Odometry {
    static constexpr auto TypeName = "nav_msgs/Odometry";

    Pose pose; ///< `pose.pose` on the wire, in ROS's axes.
};

using Message = std::variant<String, Header, Image, PointCloud2, Odometry>;

} // namespace Engine::Ros
