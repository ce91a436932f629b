import QtQuick
import Quorvel

/// Under the right thumb: the record button, with what belongs to a running scan above and below it.
Item {
    id: root

    required property Scan scan
    readonly property Scheme colors: Theme.of(root)
    readonly property ImageWidget face: scan.panel.statusDisplay.ImageBtnRecord

    implicitWidth: Theme.compact ? 76 : 104
    implicitHeight: implicitWidth

    RailButton {
        anchors.bottom: root.top
        widget: root.scan.panel.BtnCtrlPoint
        iconName: "control-point"
        text: qsTr("控制点")
    }
    Pressable {
        anchors.fill: root
        widget: root.scan.btnRecord
        text: root.face.sprite === "stop" ? qsTr("停止扫描") : qsTr("开始扫描")
        radius: width / 2
        fill: colors.card

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.clear
            border.color: root.colors.text
            border.width: Theme.compact ? 3 : 4
        }
        Icon {
            readonly property bool waits: name === "spokes"

            anchors.centerIn: parent
            widget: root.face
            size: root.width * (waits ? 0.5 : name === "stop" ? 0.8 : 1.15)
            tint: waits ? colors.text : colors.dangerFill
        }
    }
    RailButton {
        anchors.top: root.bottom
        widget: root.scan.panel.BtnClickToCapture
        iconName: "camera"
        text: qsTr("拍照")
    }
}
