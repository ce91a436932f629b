import QtQuick
import Quorvel

Item {
    id: root

    required property Album album

    InputDialogView {
        dialog: root.album.renameDialog
        title: qsTr("重命名")
    }
    ConfirmationDialogView {
        dialog: root.album.deleteDialog
        destructive: true
        iconName: "delete"
    }
    ConfirmationDialogView {
        dialog: root.album.formatDialog
        destructive: true
    }
    ConfirmationDialogView {
        dialog: root.album.replaceDialog
        destructive: true
        iconName: "download"
    }
    ConfirmationDialogView {
        dialog: root.album.formatWaitingDialog
        title: qsTr("格式化存储卡")
        iconName: "sd-card"

        extra: Spinner {
            size: Theme.largeIcon
        }
    }
}
