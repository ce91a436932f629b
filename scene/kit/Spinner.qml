import QtQuick
import Quorvel

Group {
    id: root

    property int size: Theme.icon
    property color tint: colors.accent

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator

    Icon {
        anchors.centerIn: parent
        size: root.size
        name: "spinner"
        tint: root.tint

        NumberAnimation on rotation  {
            running: root.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
