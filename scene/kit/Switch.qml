import QtQuick
import QtQuick.Layouts
import Quorvel

/// A switch at the end of its caption; the whole row takes the tap.
Checkable {
    id: root

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding

    contentItem: RowLayout {
        spacing: root.spacing

        Label {
            Layout.fillWidth: true
            visible: root.text !== ""
            text: root.text
        }
        Rectangle {
            Layout.alignment: Qt.AlignRight
            implicitWidth: 52
            implicitHeight: 30
            radius: height / 2
            color: root.checked ? root.colors.accentFill : root.colors.field
            border.width: root.visualFocus ? 2 : (root.checked ? 0 : 1)
            border.color: root.visualFocus ? root.colors.text : root.colors.outline

            Rectangle {
                x: root.checked ? 25 : 3
                y: 3
                width: 24
                height: 24
                radius: 12
                scale: root.checked ? 1 : 0.75
                color: root.checked ? root.colors.textOnFill : root.colors.outline

                Icon {
                    anchors.centerIn: parent
                    visible: root.checked
                    size: 16
                    name: "check"
                    tint: root.colors.accentFill
                }

                Behavior on x  {
                    NumberAnimation {
                        duration: Theme.quick
                    }
                }
            }
        }
    }
}
