import QtQuick
import Quorvel

Item {
    id: root

    required property Home home
    readonly property AppUpdate app: home.panel.updates.app
    readonly property FirmwareUpdate firmware: home.panel.updates.firmware

    UpdatePrompt {
        widget: root.app.AppDownloadCheckDialog
        title: qsTr("应用有新版本")
        iconName: "update"
        version: root.app.TextVersionReminderAppDownloadCheckDialog
        notes: root.app.TextDescriptionAppDownloadCheckDialog
        ignore: root.app.ToggleVersionIgnoreAppDownloadCheckDialog
        yes: root.app.BtnYesAppDownloadCheckDialog
        yesText: qsTr("更新")
    }
    UpdatePrompt {
        widget: root.firmware.FirmwareDownloadCheckDialog
        title: qsTr("固件有新版本")
        iconName: "download"
        version: root.firmware.TextVersionReminderFirmwareDownloadCheckDialog
        notes: root.firmware.TextDescriptionFirmwareDownloadCheckDialog
        ignore: root.firmware.ToggleVersionIgnoreFirmwareDownloadCheckDialog
        yes: root.home.BtnYesFirmwareDownloadDialog
        yesText: qsTr("下载")
    }
    UpdatePrompt {
        widget: root.firmware.FirmwareInstallDialog
        title: qsTr("是否安装固件？")
        iconName: "upload"
        version: root.firmware.TextVersionReminderFirmwareInstallCheckDialog
        yes: root.home.BtnYesFirmwareInstallDialog
        yesText: qsTr("安装")
    }
}
