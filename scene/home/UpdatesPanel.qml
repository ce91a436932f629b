pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

SidePanel {
    id: root

    required property Updates updates

    title: qsTr("版本与更新")

    Form {
        VersionCard {
            title: qsTr("应用")
            iconName: "smartphone"
            lines: [root.updates.app.TextLocalAppVersion, root.updates.app.TextRemoteAppVersion]

            PrimaryButton {
                Layout.fillWidth: true
                widget: root.updates.BtnAppUpdate
                text: qsTr("更新")
            }
        }
        VersionCard {
            readonly property FirmwareUpdate firmware: root.updates.firmware

            title: qsTr("扫描仪固件")
            iconName: "chip"
            lines: [firmware.TextDeviceFirmwareVersion, firmware.TextLocalFirmwareVersion, firmware.TextRemoteFirmwareVersion]

            PrimaryButton {
                Layout.fillWidth: true
                widget: root.updates.BtnFirmwareDownload
                text: qsTr("下载")
            }
            PrimaryButton {
                Layout.fillWidth: true
                widget: root.updates.BtnFirmwareInstall
                text: qsTr("安装")
            }
        }
    }
}
