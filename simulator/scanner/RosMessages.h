#pragma once

#include "simulator/ScannerOptions.h"
#include "simulator/net/Wire.h"
#include "simulator/world/World.h"

namespace Simulator {

namespace Topics {
inline constexpr auto Status = "/system_info";
inline constexpr auto LeftCamera = "/camera/left";
inline constexpr auto RightCamera = "/camera/right";
inline constexpr auto Nmea = "/rtk/nmea";
inline constexpr auto Rtcm = "/rtk/RTCM";
inline constexpr auto Latency = "/latency_info";
} // namespace Topics

/// The ROS type of each topic that the scanner has.
QMap<QString, QString> TopicTypes(const ScannerOptions& options);

/// Whether rosbridge could make a message of this type from the JSON. It converts nothing, not even 1.0 to 1.
bool FitsType(const Json& message, const QString& type);

/// Sixteen bytes a point: x, y and z, then r, g, b and the intensity.
QByteArray PointBytes(std::span<const ScanPoint> points);

Json StringMessage(const QString& text);
Json CloudMessage(unsigned sequence, std::span<const ScanPoint> points);
Json OdometryMessage(unsigned sequence, const Pose& pose);
Json ImageMessage(unsigned sequence, const QImage& image);

/// The text frame in which rosbridge delivers a message.
QString PublishFrame(const QString& topic, Json message, Spelling spelling);

} // namespace Simulator
