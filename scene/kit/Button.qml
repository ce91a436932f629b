import QtQuick
import Quorvel

/// The secondary button: a caption, after an optional icon. Squeezed, its caption wraps.
Pressable {
    id: root

    property color tint: colors.text
    readonly property real iconRoom: iconName ? glyph.size + spacing : 0

    implicitWidth: Math.max(2 * Theme.touch, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    horizontalPadding: Theme.padding
    verticalPadding: Theme.smallGap
    fill: colors.field
    stroke: colors.divider

    contentItem: Item {
        implicitWidth: root.iconRoom + caption.implicitWidth
        implicitHeight: caption.implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: root.spacing

            Icon {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                size: Theme.icon - 4
                name: root.iconName
                tint: root.tint
            }
            Label {
                id: caption
                width: Math.min(Math.ceil(implicitWidth), root.availableWidth - root.iconRoom)
                text: root.text
                font: Theme.strongFont
                tint: root.tint
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
