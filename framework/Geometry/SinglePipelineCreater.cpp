/*
 * Turns a polyline into a tube mesh in three steps: a flat cross-section, a list of rings along
 * the path, and the section copied onto each ring. Vertices, triangles and texture coordinates are
 * tied together only by order, ring after ring and point after point, so the functions that make
 * them must walk the same rings and section alike. Corners are replaced by arcs first, so the
 * later steps see nothing but rings.
 */
#include "framework/Geometry/SinglePipelineCreater.h"

#include "engine/core/Error.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/Common/Extension.h"
#include "framework/Geometry/Directions.h"

#include <QtMath>

namespace Dunmoral::Geometry::SinglePipelineCreater {
namespace {

using Directions::Angle;
using Directions::Normalize;

// The two tangent points and three points between them. A straight joint repeats its ring as
// often, so the number of rings depends only on the number of points.
constexpr std::size_t RingsPerElbow = 5;

/// The sine of the bend below which rounding hides where an elbow's centre is.
constexpr float StraightBend = 2e-3F;

// Signed, so that a negative count is caught here and does not become a huge unsigned one in
// GetTriangles.
void RequireSection(std::ptrdiff_t count) {
    if (count < 3)
        throw Engine::Error("A pipe's cross-section needs at least three points.");
}

} // namespace

Engine::SceneObject& CreatePipeLine(Points createPoint, std::shared_ptr<Engine::Material> material, int circularCount,
                                    float circularR, float elbowR) {
    // Built before the scene object, so that an error over the points leaves no empty object in
    // the scene.
    auto mesh = std::make_shared<Engine::Mesh>(CreatePipeLineMesh(createPoint, circularCount, circularR, elbowR));
    Engine::SceneObject& pipe = Engine::Scene::Current().CreateObject("PipeLine");
    pipe.AddComponent<Engine::MeshFilter>().mesh = std::move(mesh);
    pipe.AddComponent<Engine::MeshRenderer>().sharedMaterial = std::move(material);
    return pipe;
}

Engine::Mesh CreatePipeLineMesh(Points createPoint, int circularCount, float circularR, float elbowR) {
    const auto section = CircularSection(circularCount, circularR);
    const auto rings = SetPipePoint(createPoint, elbowR);
    return CreatMesh(rings, CreateMeshPoint(rings, section), section);
}

std::vector<QVector3D> CircularSection(int count, float r) {
    RequireSection(count);
    const float exactStep = 360.0F / static_cast<float>(count);
    // Seven points give 360 / 7 = 51.4, so steps of 51 degrees and a last gap of 54. Above 360
    // points the floor would be 0 and put every point in one place, so the exact step is kept.
    const float step = exactStep < 1 ? exactStep : std::floor(exactStep);
    std::vector<QVector3D> section;
    for (int i = 0; i < count; ++i)
        section.push_back(Extension::ToAngle({r, 0, 0}, step * static_cast<float>(i), {}, Engine::Axis::Forward));
    return section;
}

std::vector<PipePoint> SetPipePoint(Points createPoint, float elbowR) {
    if (createPoint.size() < 2)
        throw Engine::Error("A pipe needs at least two points.");
    const std::size_t last = createPoint.size() - 1;
    std::vector<PipePoint> rings;
    AddPipePoints(createPoint[0], createPoint[1] - createPoint[0], rings);
    for (std::size_t i = 1; i < last; ++i)
        GetElbowPoint(createPoint[i], createPoint[i - 1], createPoint[i + 1], elbowR, rings);
    AddPipePoints(createPoint[last], createPoint[last] - createPoint[last - 1], rings);
    return rings;
}

void GetElbowPoint(const QVector3D& focus, const QVector3D& front, const QVector3D& back, float r,
                   std::vector<PipePoint>& pipePoints) {
    const QVector3D in = Normalize(focus - front);
    const QVector3D out = Normalize(back - focus);
    const QVector3D bend = QVector3D::crossProduct(in, out);
    if (bend.length() < StraightBend) {
        // Also taken when the path doubles straight back, as the sine is near 0 there too, and
        // when a point repeats its neighbour. If the leg in has no length, the leg out gives the
        // direction.
        pipePoints.insert(pipePoints.end(), RingsPerElbow, {focus, in.isNull() ? out : in});
        return;
    }

    // Worked out for a corner at the origin with tangents of length 1, so that a small elbow keeps its precision.
    const QVector3D centre = GetCirculPoint({}, -in, out);
    const auto [quarter, half, threeQuarters] = GetCirculSection({}, -in, out, centre);
    // In the unit figure the arc's radius is the tangent of half the corner angle, so this scale
    // makes it r. A right angle gives r / tan 45° = r; a corner of 120° gives r / tan 60° = 0.58
    // r. Each leg loses this length at the corner.
    const float tangentLength = r / std::tan(qDegreesToRadians(Angle(-in, out) / 2));
    for (const QVector3D& point : {-in, quarter, half, threeQuarters, out})
        AddPipePoints(focus + point * tangentLength, GetDirection(point, centre, Normalize(bend)), pipePoints);
}

// The tangent point, the corner and the centre form a right-angled triangle, so the centre lies
// leg / cos(half the angle) along the bisector: 1.41 for a right angle with legs of 1. Both
// tangent points must be equally far from the corner, or the sum of the legs does not bisect it.
QVector3D GetCirculPoint(const QVector3D& focus, const QVector3D& tangency1, const QVector3D& tangency2) {
    const QVector3D leg = tangency1 - focus;
    const QVector3D bisector = Normalize(leg + (tangency2 - focus));
    return focus + bisector * (leg.length() / std::cos(qDegreesToRadians(Angle(leg, bisector))));
}

std::array<QVector3D, 3> GetCirculSection(const QVector3D& /*focus*/, const QVector3D& tangency1,
                                          const QVector3D& tangency2, const QVector3D& circulPoint) {
    const QVector3D first = tangency1 - circulPoint;
    const QVector3D last = tangency2 - circulPoint;
    // The sum of two equally long radii points halfway between them. This fails for opposite
    // radii, whose sum is zero, but an elbow's arc stays below 180 degrees.
    const auto midway = [radius = first.length()](const QVector3D& a, const QVector3D& b) {
        return radius * Normalize(a + b);
    };
    const QVector3D middle = midway(first, last);
    return {circulPoint + midway(first, middle), circulPoint + middle, circulPoint + midway(last, middle)};
}

// `normal` must be the incoming direction crossed with the outgoing one; the opposite sign would
// turn the result backwards.
QVector3D GetDirection(const QVector3D& self, const QVector3D& circulPoint, const QVector3D& normal) {
    return Normalize(QVector3D::crossProduct(circulPoint - self, normal));
}

void AddPipePoints(const QVector3D& location, const QVector3D& direction, std::vector<PipePoint>& pipePoints) {
    pipePoints.push_back({location, direction});
}

std::vector<QVector3D> CreateMeshPoint(Rings pipePoint, Points circular) {
    std::vector<QVector3D> vertices;
    vertices.reserve(pipePoint.size() * circular.size());
    for (const PipePoint& ring : pipePoint) {
        for (const QVector3D& point : circular)
            vertices.push_back(Extension::FromToMoveRotation(point, ring.Location, ring.Direction));
    }
    return vertices;
}

std::vector<std::uint32_t> GetTriangles(Rings pipePoints, int count) {
    RequireSection(count);
    const auto size = static_cast<std::uint32_t>(count);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring + 1 < pipePoints.size(); ++ring) {
        for (std::uint32_t k = 0; k < size; ++k) {
            // Corner k of a ring joins its neighbour, and the modulo closes the tube: with three
            // points, k = 2 on ring 0 gives a = 2 and b = 0, hence triangles 2, 0, 3 and 2, 3, 5.
            // Only the wall is built, so the ends stay open.
            const std::uint32_t a = size * ring + k;
            const std::uint32_t b = size * ring + (k + 1) % size;
            indices.insert(indices.end(), {a, b, b + size, a, b + size, a + size});
        }
    }
    return indices;
}

std::vector<QVector2D> GetUV(Rings pipePoints, Points circular) {
    RequireSection(std::ssize(circular));
    const float chord = circular[0].distanceToPoint(circular[1]);
    std::vector<QVector2D> uv;
    float length = 0;
    for (std::size_t ring = 0; ring < pipePoints.size(); ++ring) {
        if (ring > 0)
            length += pipePoints[ring].Location.distanceToPoint(pipePoints[ring - 1].Location);
        // The alternation lets the wall close without a second set of vertices at the seam: four
        // points get 0, chord, 0, chord, and then meet the first 0 again.
        for (std::size_t i = 0; i < circular.size(); ++i)
            uv.emplace_back(i % 2 == 0 ? 0 : chord, length);
    }
    return uv;
}

// `meshPoint` must come from CreateMeshPoint with these same rings and section, since the indices
// and texture coordinates refer to vertices by position.
Engine::Mesh CreatMesh(Rings pipePoints, std::vector<QVector3D> meshPoint, Points circular) {
    Engine::Mesh mesh;
    mesh.SetVertices(std::move(meshPoint));
    mesh.SetIndices(GetTriangles(pipePoints, static_cast<int>(circular.size())));
    mesh.SetUV(GetUV(pipePoints, circular));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace Dunmoral::Geometry::SinglePipelineCreater
