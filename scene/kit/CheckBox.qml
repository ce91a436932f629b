import QtQuick
import QtQuick.Layouts
import Quorvel

Checkable {
    id: root

    property bool round: false

    horizontalPadding: text ? 0 : (Theme.touch - box.implicitWidth) / 2

    contentItem: RowLayout {
        spacing: root.spacing

        Rectangle {
            id: box
            implicitWidth: 24
            implicitHeight: 24
            radius: root.round ? 12 : 6
            color: root.checked ? root.colors.accentFill : (root.down ? root.colors.pressed : Theme.clear)
            border.width: root.checked && !root.visualFocus ? 0 : 2
            border.color: root.visualFocus ? root.colors.text : root.colors.outline

            Icon {
                anchors.centerIn: parent
                visible: root.checked
                size: root.round ? 14 : 18
                name: root.round ? "record" : "check"
                tint: root.colors.textOnFill
            }
        }
        Label {
            Layout.fillWidth: true
            visible: root.text !== ""
            text: root.text
        }
    }
}
