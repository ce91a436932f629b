#pragma once

#include "Scripts/Render3D/CloudRender/DroxPoint.h"
#include "engine/ros/RosMessages.h"

#include <vector>

namespace Testing {

using Points = std::vector<Quorvel::Render3D::DroxPoint>;

/// `count` white points whose x counts up from `firstX`, so that each can be told from the others.
Points NumberedPoints(int count, int firstX = 0);

/// What one walk through the simulator's building sees.
Points BuildingPoints(std::size_t count);

/// The first `seconds` of that walk, a pose every tenth of a second, as the scanner sends them.
std::vector<Engine::Ros::Odometry> WalkedPoses(double seconds);

/// As the scanner sends them: 16 bytes a point, with "rgb" in the last four.
Engine::Ros::PointCloud2 CloudMessage(const Points& points);

inline const QByteArray PcdHeader = "VERSION 0.7\nFIELDS x y z rgb\nSIZE 4 4 4 4\nCOUNT 1 1 1 1\nDATA binary\n";

/// Writes a binary PCD file, and returns `path`.
QString WritePcd(const QString& path, const Points& points, const QByteArray& header = PcdHeader);

} // namespace Testing
