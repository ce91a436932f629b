#pragma once

#include "framework/Geometry/PipePoint.h"

#include <QVector2D>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class SceneObject;
} // namespace Engine

/// Builds a round tube along a polyline, with a circular elbow in place of each corner. The legs must be long enough
/// for their elbows. Fewer than two points, or fewer than three points round the tube, raise an error.
namespace Dunmoral::Geometry::SinglePipelineCreater {

using Points = std::span<const QVector3D>;
using Rings = std::span<const PipePoint>;

/// A new scene object that draws the tube.
Engine::SceneObject& CreatePipeLine(Points createPoint, std::shared_ptr<Engine::Material> material, int circularCount,
                                    float circularR, float elbowR);

Engine::Mesh CreatePipeLineMesh(Points createPoint, int circularCount, float circularR, float elbowR);

/// The cross-section, in the plane z = 0. Its points lie whole degrees apart, and the last gap takes up the rest.
std::vector<QVector3D> CircularSection(int count, float r);

/// One ring at each end, and five for each elbow.
std::vector<PipePoint> SetPipePoint(Points createPoint, float elbowR);

/// Appends the rings of the elbow at `focus`, between the legs from `front` and to `back`.
void GetElbowPoint(const QVector3D& focus, const QVector3D& front, const QVector3D& back, float r,
                   std::vector<PipePoint>& pipePoints);

/// The centre of the circle that touches the legs of the corner `focus` at the two points.
QVector3D GetCirculPoint(const QVector3D& focus, const QVector3D& tangency1, const QVector3D& tangency2);

/// The quarter, half and three-quarter points of the arc about `circulPoint`.
std::array<QVector3D, 3> GetCirculSection(const QVector3D& focus, const QVector3D& tangency1,
                                          const QVector3D& tangency2, const QVector3D& circulPoint);

/// The direction of travel at `self`, on the arc about `circulPoint`.
QVector3D GetDirection(const QVector3D& self, const QVector3D& circulPoint, const QVector3D& normal);

void AddPipePoints(const QVector3D& location, const QVector3D& direction, std::vector<PipePoint>& pipePoints);

/// The vertices: the cross-section at each ring in turn.
std::vector<QVector3D> CreateMeshPoint(Rings pipePoint, Points circular);

std::vector<std::uint32_t> GetTriangles(Rings pipePoints, int count);

/// u goes to and fro between neighbouring points of a ring, and v is the length along the centre line.
std::vector<QVector2D> GetUV(Rings pipePoints, Points circular);

Engine::Mesh CreatMesh(Rings pipePoints, std::vector<QVector3D> meshPoint, Points circular);

} // namespace Dunmoral::Geometry::SinglePipelineCreater
