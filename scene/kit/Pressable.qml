import QtQuick
import Quorvel

/// A button without a look of its own, other than its ground. Give it a contentItem or children.
Tappable {
    id: root

    property ButtonWidget widget
    property color fill: Theme.clear
    property color stroke: Theme.clear
    property real radius: Theme.radius

    followed: widget
    Accessible.role: Accessible.Button
    onClicked: widget?.tap()

    background: ControlGround {
        control: root
        radius: root.radius
        color: root.fill
        border.color: root.stroke
    }
}
