#pragma once

#include "Scripts/Render3D/CloudRender/CloudManager.h"
#include "Scripts/Render3D/CloudRender/CloudRender.h"
#include "Scripts/Render3D/FingerEvent.h"
#include "Scripts/Render3D/OdomRender.h"
#include "Scripts/Render3D/PlayerAnimator.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/WindowWidget.h"
#include "scene/view3d/Joystick.h"

namespace Engine {
class Scene;
}

namespace Quorvel::Screens {

class DeviceLink;
class Windows;

/// The 3D view under the scan and the replay: cloud, trajectory, marker and camera. It follows Settings::viewMode and
/// Settings::cloudType by itself.
class View3D : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    View3D(Engine::Scene& scene, Windows& windows, DeviceLink& link);

    SCENE_REFERENCE(Engine::WindowWidget, window)
    SCENE_REFERENCE(Engine::Camera, camera)
    SCENE_REFERENCE(Engine::TouchInput, touchInput)

    SCENE_REFERENCE(Quorvel::Render3D::CloudRender, cloudRender)
    SCENE_REFERENCE(Quorvel::Render3D::PlayerAnimator, playerAnimator)
    Render3D::CloudManager* cloudManager = nullptr;
    Render3D::OdomRender* odomRender = nullptr;
    Render3D::FingerEvent* fingerEvent = nullptr;

    /// They move the marker, and the camera with it, in the free view.
    SCENE_REFERENCE(Quorvel::Screens::Joystick, circleJoystick)
    SCENE_REFERENCE(Quorvel::Screens::Joystick, verticalJoystick)

    /// The choice of marker. The scanner's radio button is playerAnimator's RadioPlayerTypeShow.
    SCENE_VALUE(Engine::ToggleWidget, radioPlayerNone)
    SCENE_VALUE(Engine::ToggleWidget, radioPlayerBall)
    SCENE_VALUE(Engine::ToggleWidget, radioPlayerDiablo)

private:
    void AddCloud(Engine::Scene& scene, DeviceLink& link);
    void AddTrajectory(Engine::Scene& scene, DeviceLink& link);
    Engine::SceneObject& AddMarker(Engine::Scene& scene);
    void AddCamera(Engine::Scene& scene);
    void BindJoysticks();
};

} // namespace Quorvel::Screens
