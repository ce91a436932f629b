import QtQuick
import Quorvel

/// A whole screen. Its one child is made at the first opening, and fills it.
WindowView {
    id: root

    default property Component content
    property bool dark: false

    /// Whether it has a ground of its own. Controls over the 3D view have none, and let touches through.
    property bool opaque: !dark
    readonly property Scheme surface: dark ? Theme.dark : Theme.light

    opacity: progress * (widget?.opacity ?? 1)

    children: [
        Rectangle {
            anchors.fill: parent
            visible: root.opaque
            color: root.surface.background

            Blocker {
            }
        },
        Lazy {
            anchors.fill: parent
            active: root.wasOpened
            content: root.content
        }
    ]
}
