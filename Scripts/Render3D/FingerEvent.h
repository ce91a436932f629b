#pragma once

#include "Scripts/Common/Types.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/touch/TouchInput.h"

namespace Quorvel::Render3D {

/// Moves the camera: by the view mode, then by the operator's fingers. It also moves the player by the joysticks.
class FingerEvent : public Engine::Component {
public:
    Engine::Transform* cam = nullptr;
    /// What the camera orbits and follows.
    Engine::Transform* focus = nullptr;
    Engine::Transform* player = nullptr;
    Engine::TouchInput* fingerFilter = nullptr;

    /// For DrawArrow, while debugging.
    Engine::LineRenderer* FocusForwardArrow = nullptr;
    Engine::LineRenderer* FocusUpArrow = nullptr;
    Engine::LineRenderer* FocusRightArrow = nullptr;
    Engine::LineRenderer* CamForwardArrow = nullptr;
    Engine::LineRenderer* CamUpArrow = nullptr;
    Engine::LineRenderer* CamRightArrow = nullptr;

    /// With both on, the third-person camera swings behind the focus by itself.
    bool enableFocusTrace = false;
    bool enableFocusTraceDebug = true;
    /// Frames without a finger before it does.
    int releaseFingerTimeout = 120;
    /// The share of the remaining turn that it makes in a frame.
    float TraceRadioRotation = 0.1F;

    float scalePinch = 2;
    float mouseWheelSensitivity = 0.08F;
    float maxViewDistance = 50;
    float minViewDistance = 0.01F;
    /// Degrees for each pixel.
    float scaleDrag = 0.2F;

    /// Speeds are distances for each report of a joystick.
    float playerSpeedStep = 0.000002F;
    float playerSpeed = 0;
    float playerYSpeed = 0.0002F;
    float playerSpeedMax = 0.0002F;

    void SetFocusTraceEnabled(bool enabled) { enableFocusTrace = enabled; }

    /// Puts the camera at `offset` from the focus, looking at it. It stays there even if the view mode is new.
    void PlaceCamera(const QVector3D& offset);

    void OnCircleJoystickDown() { playerSpeed = 0; }
    void OnCircleJoystickUp() { playerSpeed = 0; }
    void OnCircleJoystickSetValue(const QVector2D& value);

    void OnVerticalJoystickDown() { playerYSpeed = 0; }
    void OnVerticalJoystickUp() { playerYSpeed = 0; }
    void OnVerticalJoystickSetValue(const QVector2D& value);
    void OnVerticalJoystickSetValue(float yValue);

    static void DrawArrow(Engine::LineRenderer& lineRenderer, const QVector3D& center, const QVector3D& direction,
                          const QColor& color, float scale);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void PlaceByViewMode();
    void Follow();
    void TurnBehindFocus();
    void Pinch();
    void Drag(const Engine::Finger& finger);
    QVector3D CameraOffset() const { return cam->Position() - focus->Position(); }

    QVector3D relPosPre;
    int releaseFingerCount = 0;
    Types::ViewMode viewModeCur = Types::ViewMode::None;
    Types::ViewMode viewModePre = Types::ViewMode::None;
};

} // namespace Quorvel::Render3D
