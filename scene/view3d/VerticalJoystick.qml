import Quorvel

/// Moves the free view up and down.
JoystickPad {
    required property View3D view

    widget: view.verticalJoystick
    vertical: true
}
