pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// The scanner, how the link to it stands, and the next step towards it.
Card {
    id: root

    required property ConnectionDisplay connection
    readonly property bool linked: connection.ImageBtnConnect.visible
    readonly property string method: connection.ImageBtnConnect.sprite
    readonly property bool linkedByWifi: linked && method === "wifi"
    readonly property real inset: Theme.compact ? Theme.padding : Theme.margin

    Item {
        id: stage
        width: Math.round(root.width * (Theme.compact ? 0.36 : 0.45))
        height: root.height

        Repeater {
            model: [1, 0.78, 0.56]

            Rectangle {
                required property real modelData

                anchors.centerIn: parent
                width: Math.round(modelData * (parent.width - root.inset))
                height: width
                radius: width / 2
                color: root.linked ? root.colors.accentFill : root.colors.outline
                opacity: 0.05
            }
        }
        TextureView {
            // The drawings have clear margins, which may overhang.
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -0.035 * height
            width: 1.2 * parent.width
            height: 0.92 * parent.height
            widget: root.connection.ImageScanner
        }
    }
    ColumnLayout {
        anchors.left: stage.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.compact ? 0 : Theme.gap
        anchors.rightMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            widget: root.connection.TextDeviceName
            font: Theme.displayFont
            shrinks: true
        }
        LinkStatus {
            Layout.topMargin: -Theme.smallGap
            Layout.bottomMargin: Theme.compact ? Theme.smallGap : Theme.padding
            widget: root.connection.ImageConnectStatus
            linked: root.linked
            method: root.method
        }
        ActionRow {
            widget: root.connection.BtnConnect
            visible: root.connection.ImageConntionReminder.visible
            label: root.connection.TextConntionReminder
            iconName: root.connection.ImageConntionReminder.sprite
            note: {
                if (root.method === "wifi")
                    return qsTr("打开扫描仪，然后加入它的 Wi-Fi 网络。");
                return root.method === "usb" ? qsTr("插好 USB 线，然后在手机上开启 USB 网络共享。") : "";
            }
            endIcon: root.method === "wifi" ? "chevron-right" : ""
            fill: colors.selected
        }
        ActionRow {
            widget: root.connection.BtnHms
            text: qsTr("设备健康")
            note: root.connection.TextBtnHms.plain
            iconName: root.connection.ImageBtnHms.sprite
            tint: root.connection.ImageBtnHms.hasColor ? root.connection.ImageBtnHms.color : colors.accent
            fill: iconName === "warning" ? colors.dangerTint : Theme.clear
            stroke: colors.divider
        }
        RowLayout {
            spacing: Theme.gap

            Button {
                Layout.fillWidth: true
                widget: root.connection.BtnConnectMethod
                iconName: "link"
                text: qsTr("连接方式")
            }
            Button {
                Layout.fillWidth: true
                widget: root.connection.BtnConnect
                visible: root.linkedByWifi && !root.connection.BtnConnectMethod.visible
                iconName: root.method
                text: qsTr("Wi-Fi 设置")
            }
            IconButton {
                widget: root.connection.BtnConnect
                visible: root.linkedByWifi && root.connection.BtnConnectMethod.visible
                iconName: root.method
                iconSize: Theme.icon - 4
                text: qsTr("Wi-Fi 设置")
                fill: colors.field
                stroke: colors.divider
            }
        }
    }
}
