import QtQuick
import Quorvel

/// A sheet that slides in from the edge of its parent. Its one child is made at the first opening, and fills the room
/// under the title. The cross and a tap beside the sheet dismiss it.
WindowView {
    id: root

    default property Component content
    property string title
    property real panelWidth: Theme.panelWidth
    property bool fromLeft: false

    /// Whether what lies beside the sheet is darkened. Leave it clear where the panel changes what is seen there.
    property bool dims: true

    /// Tapped on dismissal. Without it, the window is closed.
    property ButtonWidget closeWidget

    signal dismissed

    raises: true
    onDismissed: closeWidget ? closeWidget.tap() : widget?.close()

    children: [
        Rectangle {
            anchors.fill: parent
            color: root.dims ? root.colors.scrim : Theme.clear
            opacity: root.progress

            Blocker {
                onClicked: root.dismissed()
            }
        },
        Card {
            readonly property real inset: (width + Theme.gap) * root.progress

            x: root.fromLeft ? inset - width : root.width - inset
            y: Theme.gap
            width: Math.min(root.panelWidth, root.width - 2 * Theme.gap)
            height: root.height - 2 * Theme.gap
            color: colors.sheet
            Accessible.role: Accessible.Pane
            Accessible.name: root.title

            Blocker {
            }
            SheetHeader {
                id: header
                width: parent.width
                title: root.title
                closable: true
                onCloseClicked: root.dismissed()
            }
            Lazy {
                anchors.fill: parent
                anchors.topMargin: header.height
                anchors.bottomMargin: Theme.gap
                active: root.wasOpened
                content: root.content
            }
        }
    ]
}
