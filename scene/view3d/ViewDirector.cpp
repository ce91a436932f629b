#include "scene/view3d/ViewDirector.h"

#include "Scripts/Settings.h"
#include "scene/view3d/View3D.h"

namespace Quorvel::Screens {
namespace {

using Types::ViewMode;

constexpr QVector3D BehindAndAbove{0, 4, -6.5F};

constexpr std::size_t MostSamples = 4096;
/// Of the points. The rest may lie outside the overview, so that a few strays do not shrink it.
constexpr float ShareShown = 0.99F;
constexpr float OverviewPitch = 48;
constexpr float OverviewSkew = 14;
constexpr float OverviewMargin = 1.35F;
constexpr float NearestOverview = 3;

std::vector<QVector3D> Sample(const std::deque<Render3D::DroxPoint>& points) {
    std::vector<QVector3D> samples;
    for (std::size_t k = 0; k < points.size(); k += points.size() / MostSamples + 1)
        samples.push_back(Render3D::ToScenePosition(points[k].x, points[k].y, points[k].z));
    return samples;
}

/// The value of `measure` that so large a share of the samples stays below.
float Quantile(std::span<const QVector3D> samples, float share, const auto& measure) {
    std::vector<float> values(samples.size());
    std::ranges::transform(samples, values.begin(), measure);
    const auto wanted = values.begin() + std::lround(share * static_cast<float>(values.size() - 1));
    std::ranges::nth_element(values, wanted);
    return *wanted;
}

Engine::Bounds BoundsOfMost(std::span<const QVector3D> samples) {
    std::array<QVector3D, 2> corners;
    for (int axis = 0; axis < 3; ++axis) {
        const auto coordinate = [axis](const QVector3D& sample) { return sample[axis]; };
        corners[0][axis] = Quantile(samples, 1 - ShareShown, coordinate);
        corners[1][axis] = Quantile(samples, ShareShown, coordinate);
    }
    return Engine::Bounds::Around(corners);
}

/// The nearest place from which a camera that looks along z has the samples in the middle of its view.
QVector3D FittingEye(std::span<const QVector3D> samples, const QMatrix4x4& projection) {
    QVector3D eye(0, 0, std::numeric_limits<float>::max());
    for (const int axis : {0, 1}) {
        // Two opposite sides of the view, each pushed in until it touches the samples, meet at the eye.
        const float zoom = projection(axis, axis);
        const auto reach = [&](float side) {
            return Quantile(samples, ShareShown,
                            [&](const QVector3D& sample) { return side * zoom * sample[axis] - sample.z(); });
        };
        const float high = reach(1);
        const float low = reach(-1);
        eye[axis] = (high - low) / (2 * zoom);
        eye.setZ(std::min(eye.z(), -(high + low) / 2));
    }
    return eye;
}

} // namespace

void ViewDirector::ShowDevice() {
    Engine::Transform& marker = *_view.fingerEvent->focus;
    marker.SetPosition(_view.odomRender->position);
    marker.SetRotation(_view.odomRender->rotation);
    _view.fingerEvent->PlaceCamera(QQuaternion::fromAxisAndAngle(Engine::Axis::Up, marker.Heading()) * BehindAndAbove);
}

void ViewDirector::ShowQueuedCloud() {
    auto samples = Sample(_view.cloudRender->cloudReader.points);
    // Points that the camera could never reach would only overflow the sums below.
    std::erase_if(samples, [](const QVector3D& sample) { return sample.length() > 1e7F; });
    if (samples.empty())
        return;
    const Engine::Bounds bounds = BoundsOfMost(samples);

    // The long side runs across the screen.
    const float heading = (bounds.extents.z() > bounds.extents.x() ? -90 : 0) + OverviewSkew;
    const QQuaternion view = QQuaternion::fromEulerAngles(OverviewPitch, heading, 0);
    for (QVector3D& sample : samples)
        sample = view.conjugated() * (sample - bounds.center);
    const QVector3D eye = view * FittingEye(samples, _view.camera->Projection());

    // The camera will orbit the point where its line of sight meets the cloud's middle height.
    const QVector3D sight = view * Engine::Axis::Forward;
    const float distance = eye.y() / -sight.y();
    Render3D::FingerEvent& rig = *_view.fingerEvent;
    rig.focus->SetPosition(bounds.center + eye + sight * distance);
    rig.focus->SetRotation(QQuaternion::fromAxisAndAngle(Engine::Axis::Up, heading));
    rig.PlaceCamera(-sight * std::clamp(distance * OverviewMargin, NearestOverview, rig.maxViewDistance - 1));
}

void ViewDirector::OnFrame() {
    if (std::exchange(_cloudType, Settings::cloudType) != Settings::cloudType)
        _view.cloudRender->Refresh();

    const ViewMode mode = Settings::viewMode;
    if (std::exchange(_viewMode, mode) == mode)
        return;
    // In the first person the camera is inside the marker.
    _markerModels.SetActive(mode != ViewMode::FPV);
    _view.circleJoystick->widget.SetActive(mode == ViewMode::FV);
    _view.verticalJoystick->widget.SetActive(mode == ViewMode::FV);
    // A camera that steps out of the marker keeps its heading, which may be away from it.
    if (mode == ViewMode::TPP || mode == ViewMode::FV)
        _view.fingerEvent->cam->LookAt(_view.fingerEvent->focus->Position());
}

} // namespace Quorvel::Screens
