#include "scene/view3d/View3D.h"

#include "scene/DeviceLink.h"
#include "scene/Windows.h"
#include "scene/view3d/Models.h"
#include "scene/view3d/ViewColors.h"
#include "scene/view3d/ViewDirector.h"

namespace Quorvel::Screens {

using Types::PlayerType;

View3D::View3D(Engine::Scene& scene, Windows& windows, DeviceLink& link) : window(&windows.recordReplay) {
    // The order is that of the draws and of the frame steps: the grid lies under everything, and the camera follows
    // a marker that has already moved.
    Models::AddGrid(scene.CreateObject("Grid"));
    AddTrajectory(scene, link);
    Engine::SceneObject& markerModels = AddMarker(scene);
    AddCloud(scene, link);
    circleJoystick = &scene.Create<Joystick>("CircleJoystick");
    verticalJoystick = &scene.Create<Joystick>("VerticalJoystick");
    AddCamera(scene);
    BindJoysticks();

    auto& director = scene.Create<ViewDirector>("ViewDirector", *this, markerModels);
    windows.record.OnTurnedOn.AddListener(&director, [&director] { director.ShowDevice(); });
    cloudRender->OnFileLoaded.AddListener(&director, [&director] { director.ShowQueuedCloud(); });
}

void View3D::AddCloud(Engine::Scene& scene, DeviceLink& link) {
    cloudManager = &scene.Create<Render3D::CloudManager>("CloudManager");
    // Of the three it takes the least memory, and asks least of the driver.
    cloudManager->cloudContainerType = Render3D::CloudContainerType::Mesh;
    cloudManager->PointSize = 3;

    cloudRender = &scene.Create<Render3D::CloudRender>("CloudRender");
    cloudRender->rosManager = link.rosManager;
    cloudRender->cloudManager = cloudManager;
    // Three containers a tick: a full preview shows within four seconds.
    cloudRender->targetPopPointCount = 49'152;
    link.systemMonitor->cloudRenderCosts = {&cloudRender->timeCost1, &cloudRender->timeCost2, &cloudRender->timeCost3};

    // Filling the ring's memory would double the time to the app's first frame, so it waits until it is needed.
    cloudManager->Object().SetActive(false);
    const auto wake = [&ring = cloudManager->Object()] { ring.SetActive(true); };
    window->OnTurnedOn.AddListener(cloudManager, wake);
    cloudRender->TogglePointCloudSim.OnTurnedOn.AddListener(cloudManager, wake);
}

void View3D::AddTrajectory(Engine::Scene& scene, DeviceLink& link) {
    auto& trajectory = scene.Create<Engine::LineRenderer>("Trajectory");
    trajectory.SetWidth(2.5F);
    trajectory.SetColor(ViewColors::PathStart, ViewColors::PathEnd);

    odomRender = &scene.Create<Render3D::OdomRender>("OdomRender");
    odomRender->rosManager = link.rosManager;
    odomRender->trajectory = &trajectory;
}

Engine::SceneObject& View3D::AddMarker(Engine::Scene& scene) {
    playerAnimator = &scene.Create<Render3D::PlayerAnimator>("Player");
    playerAnimator->odomRender = odomRender;
    Engine::SceneObject& models = playerAnimator->Object().CreateChild("Models");

    const std::vector radios{&radioPlayerNone, &radioPlayerBall, &playerAnimator->RadioPlayerTypeShow,
                             &radioPlayerDiablo};
    Engine::ToggleWidget::Group(radios);
    for (const PlayerType type : Common::EnumValues<PlayerType>()) {
        Engine::SceneObject& model = models.CreateChild(Common::EnumName(type));
        Models::AddMarker(model, type);
        playerAnimator->Players.push_back(&model);
        radios.at(static_cast<std::size_t>(type))->OnTurnedOn.AddListener(playerAnimator, [this, type] {
            playerAnimator->SetPlayerType(type);
        });
    }
    return models;
}

void View3D::AddCamera(Engine::Scene& scene) {
    camera = &scene.Create<Engine::Camera>("Camera");
    camera->fieldOfView = 50;
    camera->skyColor = ViewColors::Sky;
    camera->groundColor = ViewColors::Ground;
    camera->relief = 60;

    touchInput = &scene.Create<Engine::TouchInput>("TouchInput");
    fingerEvent = &scene.Create<Render3D::FingerEvent>("FingerEvent");
    fingerEvent->fingerFilter = touchInput;
    fingerEvent->cam = &camera->Object().GetTransform();
    fingerEvent->focus = fingerEvent->player = &playerAnimator->Object().GetTransform();
    for (Engine::LineRenderer** arrow :
         {&fingerEvent->FocusForwardArrow, &fingerEvent->FocusUpArrow, &fingerEvent->FocusRightArrow,
          &fingerEvent->CamForwardArrow, &fingerEvent->CamUpArrow, &fingerEvent->CamRightArrow})
        *arrow = &scene.Create<Engine::LineRenderer>("DebugArrow");

    // The cloud keeps up with the fingers, from a close look to the whole of a large site.
    fingerEvent->scalePinch = 1;
    fingerEvent->mouseWheelSensitivity = 0.12F;
    fingerEvent->minViewDistance = 0.5F;
    fingerEvent->maxViewDistance = camera->farClipPlane / 2;
    // At sixty reports a second: 4.8 m/s, reached in a second.
    fingerEvent->playerSpeedMax = 0.08F;
    fingerEvent->playerSpeedStep = fingerEvent->playerSpeedMax / 60;
}

void View3D::BindJoysticks() {
    Render3D::FingerEvent* const mover = fingerEvent;
    circleJoystick->OnDown.AddListener(mover, [mover] { mover->OnCircleJoystickDown(); });
    circleJoystick->OnUp.AddListener(mover, [mover] { mover->OnCircleJoystickUp(); });
    circleJoystick->OnSetValue.AddListener(mover, [mover](QVector2D value) { mover->OnCircleJoystickSetValue(value); });

    verticalJoystick->OnDown.AddListener(mover, [mover] { mover->OnVerticalJoystickDown(); });
    verticalJoystick->OnUp.AddListener(mover, [mover] { mover->OnVerticalJoystickUp(); });
    verticalJoystick->OnSetValue.AddListener(mover, [mover](QVector2D value) {
        // FingerEvent limits the way up only.
        mover->playerYSpeed = std::max(mover->playerYSpeed, -mover->playerSpeedMax);
        mover->OnVerticalJoystickSetValue(value);
    });
}

} // namespace Quorvel::Screens
