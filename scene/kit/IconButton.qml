import QtQuick
import Quorvel

/// An icon alone. Its `text` is not shown, but read out.
Pressable {
    id: root

    property color tint: colors.text
    property int iconSize: Theme.icon

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            size: root.iconSize
            name: root.iconName
            tint: root.tint
        }
    }
}
