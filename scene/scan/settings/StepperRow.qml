import QtQuick
import QtQuick.Layouts
import Quorvel

/// A caption and its stepper, which lines up with those of the other rows.
FormRow {
    id: root

    property alias range: stepper.range
    property alias valueText: stepper.text

    Stepper {
        id: stepper
        Layout.preferredWidth: 3.9 * Theme.touch
        name: root.text
    }
}
