import QtQuick
import Quorvel

/// The way into scanning. It takes the accent once there is a scanner to scan with.
Pressable {
    id: root

    required property ConnectionDisplay connection
    readonly property bool lit: connection.TextBtnRecordConnected.visible && !dimmed
    readonly property color tint: lit ? colors.textOnFill : colors.secondaryText

    widget: connection.BtnRecord
    text: qsTr("扫描")
    // Disabled, it says why, which must stay legible.
    opacity: 1
    padding: Theme.compact ? 14 : 28
    radius: Theme.cardRadius
    fill: lit ? colors.accentFill : colors.field
    stroke: lit ? Theme.clear : colors.divider

    contentItem: Item {
        Badge {
            size: Theme.compact ? 44 : 80
            iconName: root.connection.ImageBtnRecord.sprite
            tint: root.tint
        }
        Icon {
            anchors.right: parent.right
            visible: !root.dimmed
            name: "forward"
            tint: root.tint
        }
        Column {
            anchors.bottom: parent.bottom
            width: parent.width

            Label {
                width: parent.width
                text: root.text
                font: Theme.displayFont
                tint: root.tint
                shrinks: true
            }
            Label {
                width: parent.width
                visible: root.connection.TextBtnRecordConnected.visible
                text: root.dimmed ? qsTr("正在识别扫描仪…") : qsTr("实时查看并录制点云")
                tint: root.tint
            }
            Label {
                width: parent.width
                visible: root.connection.TextBtnRecordNotConnected.visible
                text: qsTr("请先连接扫描仪")
                tint: root.tint
            }
        }
    }
}
