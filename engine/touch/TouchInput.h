#pragma once

#include "engine/scene/Component.h"

#include <QVector2D>

#include <map>
#include <vector>

namespace Engine {

/// Positions are in dp, with y upwards.
struct Finger {
    QVector2D position;
    QVector2D lastPosition;

    /// The movement since the last frame.
    QVector2D Delta() const { return position - lastPosition; }
};

/// The fingers on a TouchArea, frame by frame. A pressed mouse button counts as one. It must join the scene before the
/// components that read it.
class TouchInput : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    /// Those that were lifted in this frame included.
    const std::vector<Finger>& Fingers() const { return _fingers; }

    bool WheelTurned() const { return _wheel != 0; }

    /// The spread of the two fingers over their spread in the last frame, or 1 without exactly two. Each notch that
    /// the wheel was turned forward multiplies it by 1 + `wheelSensitivity`.
    float PinchScale(float wheelSensitivity) const;

    /// The first report of an id puts that finger down.
    void Touch(int id, const QVector2D& position);
    void Lift(int id);
    void LiftAll();
    void TurnWheel(float notches) { _pendingWheel += notches; }

protected:
    void OnFrame() override;

private:
    struct Contact {
        Finger finger;
        bool lifted = false;
    };

    std::map<int, Contact> _contacts;
    std::vector<Finger> _fingers;
    float _pendingWheel = 0;
    float _wheel = 0;
};

} // namespace Engine
