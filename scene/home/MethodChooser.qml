pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

DialogWindow {
    id: root

    required property DeviceConnectPanel chooser

    component Method: ActionRow {
        required property ConnectMethodBtn method
        readonly property bool chosen: !method._mask.visible

        widget: method.button
        endIcon: chosen ? "check" : ""
        fill: chosen ? colors.selected : Theme.clear
        stroke: chosen ? colors.accent : colors.divider
        Accessible.role: Accessible.RadioButton
        Accessible.checked: chosen
    }

    widget: chooser.window
    title: qsTr("连接方式")
    showsButtons: chooser._btn_exit.visible

    buttons: DialogButtons {
        PrimaryButton {
            widget: root.chooser._btn_exit
            text: qsTr("完成")
        }
    }

    ColumnLayout {
        spacing: Theme.gap

        Method {
            method: root.chooser._btn_wifi
            iconName: "wifi"
            text: "Wi-Fi"
            note: qsTr("打开扫描仪，然后加入它的 Wi-Fi 网络。")
        }
        Method {
            method: root.chooser._btn_usb
            iconName: "usb"
            text: "USB"
            note: qsTr("插好 USB 线，然后在手机上开启 USB 网络共享。")
        }
        Method {
            method: root.chooser._btn_bluetooth
            iconName: "bluetooth"
            text: qsTr("蓝牙")
        }
    }
}
