import QtQuick
import QtQuick.Layouts
import Quorvel

/// Tries USB discovery step by step, and shows what it says.
FormSection {
    id: root

    required property TestPanels panels

    visible: panels.usb._tgl_usbTest.visible

    Switch {
        Layout.fillWidth: true
        widget: root.panels.usb._tgl_usbTest
        text: qsTr("USB网络测试")
    }
    FormSection {
        widget: root.panels.usb.panel

        DialogButtons {
            Button {
                widget: root.panels.usb._btn_getGateway
                text: qsTr("获取网关")
            }
            Button {
                widget: root.panels.usb._btn_sendRequest
                text: qsTr("查找设备")
            }
        }
        Label {
            Layout.fillWidth: true
            widget: root.panels.usb._text_msg
            font: Theme.captionFont
            tint: colors.secondaryText
        }
    }
}
