/*
 * Places the camera for the view mode on each frame, then applies pinches and drags on top. The
 * resulting offset from the focus is saved in relPosPre, and the next frame's Follow restores it,
 * so the operator's view survives a moving focus. viewModePre lags one frame behind, which is how
 * Follow notices a change of mode. The joystick handlers work apart from this frame step.
 */
#include "Scripts/Render3D/FingerEvent.h"

#include "Scripts/Settings.h"

namespace Quorvel::Render3D {
namespace {

using Types::ViewMode;
namespace Axis = Engine::Axis;

constexpr QVector3D EntryOffset{0, 0, -4};

/// Zero for a vector too short to have a direction.
QVector3D DirectionOf(const QVector3D& vector) {
    return vector.length() > 1e-5F ? vector / vector.length() : QVector3D();
}

/// From -180 to 180.
float ShortestTurn(float fromHeading, float toHeading) {
    const float difference = toHeading - fromHeading;
    // The floor wraps the difference into one turn, and the clamp catches rounding at its ends.
    // From 350 to 10 the difference is -340, which wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = std::clamp(difference - std::floor(difference / 360) * 360, 0.0F, 360.0F);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace

void FingerEvent::OnStart() {
    relPosPre = CameraOffset();
    releaseFingerCount = releaseFingerTimeout;
    cam->LookAt(focus->Position());
}

void FingerEvent::OnFrame() {
    viewModeCur = Settings::viewMode;
    PlaceByViewMode();

    const auto& fingers = fingerFilter->Fingers();
    if (fingers.size() == 2 || fingerFilter->WheelTurned())
        Pinch();
    if (fingers.size() == 1)
        Drag(fingers.front());

    // Taken after the gestures have moved the camera, or Follow would undo them on the next frame.
    relPosPre = CameraOffset();
    releaseFingerCount = fingers.empty() ? std::min(releaseFingerCount + 1, releaseFingerTimeout) : 0;
    viewModePre = viewModeCur;
}

void FingerEvent::PlaceCamera(const QVector3D& offset) {
    // Marks the mode as already entered, or Follow could replace the offset with EntryOffset.
    viewModePre = Settings::viewMode;
    relPosPre = offset;
    cam->SetPosition(focus->Position() + offset);
    cam->LookAt(focus->Position());
}

void FingerEvent::PlaceByViewMode() {
    switch (viewModeCur) {
    case ViewMode::FV: Follow(); break;
    case ViewMode::TPP:
        Follow();
        if (enableFocusTrace && enableFocusTraceDebug && releaseFingerCount >= releaseFingerTimeout)
            TurnBehindFocus();
        break;
    case ViewMode::FPV:
        // The offset becomes zero, so the default minViewDistance refuses a pinch, and the next
        // frame overwrites whatever a drag changes.
        cam->SetPosition(focus->Position());
        cam->SetRotation(focus->Rotation());
        break;
    case ViewMode::None: break;
    }
}

void FingerEvent::Follow() {
    if (viewModePre == ViewMode::None || viewModePre == ViewMode::FPV)
        relPosPre = EntryOffset;
    cam->SetPosition(focus->Position() + relPosPre);
}

void FingerEvent::TurnBehindFocus() {
    // A share of what is left, so the swing slows as it arrives: at 0.1, 90 degrees left give 9,
    // then 81 give 8.1.
    const float turn = ShortestTurn(cam->Heading(), focus->Heading()) * TraceRadioRotation;
    // Rounding would keep an arrived camera trembling, and the view redrawing.
    if (std::abs(turn) > 1e-3F)
        cam->RotateAround(focus->Position(), Axis::Up, turn);
    cam->LookAt(focus->Position());
}

void FingerEvent::Pinch() {
    const QVector3D offset = CameraOffset();
    // With scalePinch at 2, a PinchScale of 1.1 gives -0.2 and brings the camera from 5 to 4,
    // while 1.6 gives -1.2 and so a negative distance.
    const float growth = scalePinch * (1 - fingerFilter->PinchScale(mouseWheelSensitivity));
    // Negative when a sudden spread would throw the camera through the focus.
    const float distance = offset.length() * (1 + growth);
    if (distance > minViewDistance && distance < maxViewDistance) {
        cam->Translate(offset * growth);
        cam->LookAt(focus->Position());
    }
}

void FingerEvent::Drag(const Engine::Finger& finger) {
    const QVector2D degrees = finger.Delta() * scaleDrag;
    if (std::abs(degrees.x()) > std::abs(degrees.y()))
        cam->RotateAround(focus->Position(), Axis::Up, degrees.x());
    else if (degrees.y() != 0)
        cam->RotateAround(focus->Position(), -cam->Right(), degrees.y());
}

void FingerEvent::OnCircleJoystickSetValue(const QVector2D& value) {
    if (value.isNull())
        return;
    const QVector3D levelForward = cam->Forward() * QVector3D(1, 0, 1);
    // Normalized, so the stick sets the direction and not the speed. It is zero if the camera
    // looks straight down and the stick points forward; the player then keeps its rotation.
    const QVector3D direction = DirectionOf(value.x() * cam->Right() + value.y() * levelForward);
    if (!direction.isNull())
        player->SetRotation(Engine::LookRotation(direction));
    playerSpeed = std::min(playerSpeed + playerSpeedStep, playerSpeedMax);
    player->Translate(direction * playerSpeed);
    cam->Translate(direction * playerSpeed);
}

void FingerEvent::OnVerticalJoystickSetValue(const QVector2D& value) {
    if (!value.isNull())
        OnVerticalJoystickSetValue(value.y());
}

void FingerEvent::OnVerticalJoystickSetValue(float yValue) {
    playerYSpeed = std::min(playerYSpeed + (yValue >= 0 ? playerSpeedStep : -playerSpeedStep), playerSpeedMax);
    player->Translate(Axis::Up * playerYSpeed);
}

void FingerEvent::DrawArrow(Engine::LineRenderer& lineRenderer, const QVector3D& center, const QVector3D& direction,
                            const QColor& color, float scale) {
    const QVector3D tip = center + DirectionOf(direction) * scale;
    const auto barb = [&](float degrees) {
        const QQuaternion turn = Engine::LookRotation(direction) * QQuaternion::fromAxisAndAngle(Axis::Up, degrees);
        return tip + turn.rotatedVector(Axis::Forward) * direction.length() * 0.2F * scale;
    };
    // One continuous line, so it returns to the tip between the barbs, which point 30 degrees to
    // either side of straight back.
    lineRenderer.SetPositions({center, tip, barb(210), tip, barb(150), tip});
    lineRenderer.SetWidth(0.01F);
    lineRenderer.SetColor(color, color);
}

} // namespace Quorvel::Render3D
