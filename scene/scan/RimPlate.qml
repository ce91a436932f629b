import QtQuick
import QtQuick.Layouts
import Quorvel

/// A ground on the rim of the 3D view, under a row of controls or read-outs.
Card {
    id: root

    default property alias items: row.data
    property alias spacing: row.spacing
    property real padding: 0

    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: Math.max(Theme.touch, row.implicitHeight)

    children: [
        Blocker {
        },
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: root.padding
            anchors.rightMargin: root.padding
            spacing: 0
        }
    ]
}
