/*
 * Makes the meshes for the position marker and the floor grid and hangs them on scene objects.
 * Markers are put together from solids by a ModelBuilder, while the grid writes its line ends
 * directly; both end in Show, which adds the mesh and a material of its own to the object.
 */
#include "scene/view3d/Models.h"

#include "engine/drawing/MeshRenderer.h"
#include "scene/view3d/ModelBuilder.h"
#include "scene/view3d/ViewColors.h"

namespace Quorvel::Screens::Models {
namespace {

using namespace ViewColors;

// Both the reach of the lines from the start and the distance at which they have faded out.
constexpr int GridRadius = 16;
/// Just below the floor, for a scanner that is held at the chest.
constexpr float GridHeight = -1.35F;

void Show(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, Engine::Shader shader) {
    object.AddComponent<Engine::MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<Engine::MeshRenderer>().sharedMaterial = std::make_shared<Engine::Material>(shader);
}

QQuaternion Tilt(const QVector3D& axis, float degrees) {
    return QQuaternion::fromAxisAndAngle(axis, degrees);
}

void BuildScanner(ModelBuilder& model) {
    const QQuaternion forward = Tilt(Engine::Axis::Right, 90);
    model.AddBox({0.26F, 0.15F, 0.2F}, MarkerShell);
    // The pane sits on the -z side, where ViewDirector first places the camera, and stands 0.005
    // proud of the shell.
    model.AddBox({0.19F, 0.1F, 0.01F}, MarkerGlass, {0, 0, -0.1F});
    // The laser's dome on its collar.
    model.AddCylinder(0.088F, 0.04F, MarkerAccent, {0, 0.095F, 0});
    model.AddBall(0.076F, MarkerGlass, {0, 0.125F, 0});
    for (const float side : {-1.0F, 1.0F}) {
        model.AddCylinder(0.045F, 0.13F, MarkerGrip, {side * 0.15F, 0, 0.05F}, forward);
        model.AddBall(0.036F, MarkerGlass, {side * 0.15F, 0, 0.11F});
    }
    // The grip, standing on the battery.
    model.AddCylinder(0.042F, 0.24F, MarkerGrip, {0, -0.19F, 0});
    // Its top is at -0.30 and the grip ends at -0.31, so the two overlap and leave no gap.
    model.AddBox({0.14F, 0.04F, 0.16F}, MarkerAccent, {0, -0.32F, 0});
}

/// The juggler's spool, rolling forward.
void BuildDiablo(ModelBuilder& model) {
    // The outline climbs the outside, crosses the rim at 0.22 and comes back down to the axis, so
    // the hollow has a surface too. Its open start, 0.02 wide, is hidden inside the axle.
    const std::array<QVector2D, 6> cup{
        {{0.02F, 0.02F}, {0.1F, 0.06F}, {0.15F, 0.13F}, {0.17F, 0.22F}, {0.15F, 0.22F}, {0, 0.08F}}};
    for (const float side : {-90.0F, 90.0F})
        model.AddTurned(cup, MarkerAccent, {}, Tilt(Engine::Axis::Forward, side));
    model.AddCylinder(0.03F, 0.06F, MarkerShell, {}, Tilt(Engine::Axis::Forward, 90));
}

} // namespace

void AddMarker(Engine::SceneObject& object, Types::PlayerType type) {
    ModelBuilder model;
    switch (type) {
    // Returns before Show, so the object stays without a mesh.
    case Types::PlayerType::None: return;
    case Types::PlayerType::Ball: model.AddBall(0.16F, MarkerAccent); break;
    case Types::PlayerType::Scanner: BuildScanner(model); break;
    case Types::PlayerType::Diablo: BuildDiablo(model); break;
    }
    Show(object, model.Build(), Engine::Shader::Lit);
}

void AddGrid(Engine::SceneObject& object) {
    std::vector<QVector3D> vertices;
    std::vector<QVector4D> colors;
    const auto addEnd = [&](int x, int z) {
        const QVector3D place = QVector3D(QPoint(x, z));
        // Clamped before it is squared below: the corner (16, 16) is 22.6 away, and its negative
        // value would turn positive again. Halfway out, at 8, the opacity is 0.3 * 0.25 = 0.075.
        const float fade = std::max(1 - place.length() / GridRadius, 0.0F);
        vertices.emplace_back(place.x(), GridHeight, place.y());
        colors.emplace_back(Engine::ToChannels(Grid).toVector3D(), 0.3F * fade * fade);
    };
    // Cut into unit steps because the fade is set at the ends: one piece from edge to edge would
    // be clear at both and not show.
    for (int line = -GridRadius; line <= GridRadius; ++line) {
        for (int step = -GridRadius; step < GridRadius; ++step) {
            addEnd(line, step);
            addEnd(line, step + 1);
            addEnd(step, line);
            addEnd(step + 1, line);
        }
    }

    auto mesh = std::make_shared<Engine::Mesh>("Grid");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(colors);
    // Vertices are taken in pairs, so the two ends of a piece must be added one after the other.
    mesh->SetIndicesInOrder(Engine::Topology::Lines);
    Show(object, std::move(mesh), Engine::Shader::Underlay);
}

} // namespace Quorvel::Screens::Models
