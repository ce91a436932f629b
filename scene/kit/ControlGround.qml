import QtQuick
import QtQuick.Templates as T
import Quorvel

/// A control's background, which answers a press and shows the keyboard's focus.
Rectangle {
    id: root

    required property T.AbstractButton control
    readonly property Scheme colors: Theme.of(root)

    radius: Theme.radius
    color: Theme.clear
    border.color: Theme.clear

    Rectangle {
        anchors.fill: parent
        visible: root.control.down || root.control.visualFocus
        radius: root.radius
        color: root.colors.pressed
        border.width: root.control.visualFocus ? 2 : 0
        border.color: root.colors.accent
    }
}
