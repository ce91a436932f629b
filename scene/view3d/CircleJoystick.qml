import Quorvel

/// Moves the free view over the floor.
JoystickPad {
    required property View3D view

    widget: view.circleJoystick
}
