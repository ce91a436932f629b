import QtQuick
import Quorvel

/// An icon on a tinted tile, which leads a dialog, a row or an empty list.
Rectangle {
    id: root

    readonly property Scheme colors: Theme.of(root)
    property string iconName
    property color tint: colors.accent
    property int size: Theme.touch - 8

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.3
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)

    Icon {
        anchors.centerIn: parent
        size: 2 * Math.round(root.size * 0.29)
        name: root.iconName
        tint: root.tint
    }
}
