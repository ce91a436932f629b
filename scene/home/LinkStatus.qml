import QtQuick
import QtQuick.Layouts
import Quorvel

/// Whether the scanner is connected, and by what.
Rectangle {
    id: root

    required property ImageWidget widget
    required property bool linked
    required property string method
    readonly property Scheme colors: Theme.of(root)
    readonly property var methodNames: ({
            "wifi": " · Wi-Fi",
            "usb": " · USB"
        })

    implicitWidth: row.implicitWidth + 2 * Theme.gap + 6
    implicitHeight: Theme.icon + 6
    radius: height / 2
    color: linked ? colors.successTint : colors.dangerTint

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Icon {
            widget: root.widget
            name: root.linked ? "success" : "link-off"
            size: Theme.smallIcon
        }
        Label {
            text: root.linked ? qsTr("已连接") + (root.methodNames[root.method] ?? "") : qsTr("未连接")
            font: Theme.strongCaptionFont
            tint: root.linked ? colors.success : colors.danger
        }
    }
}
