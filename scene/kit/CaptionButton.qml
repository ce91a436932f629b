import QtQuick
import Quorvel

/// An icon above its caption.
Pressable {
    id: root

    property color tint: colors.text

    implicitWidth: Math.max(Theme.touch + 2 * Theme.gap, Math.ceil(caption.implicitWidth) + leftPadding + rightPadding)
    padding: Theme.gap - 2

    contentItem: Item {
        implicitHeight: column.implicitHeight

        Column {
            id: column
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 2

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.iconName
                tint: root.tint
            }
            Label {
                id: caption
                width: parent.width
                text: root.text
                font: Theme.captionFont
                tint: root.tint
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
