import QtQuick
import Quorvel

Item {
    id: root

    required property Watchdog watchdog

    ConfirmationDialogView {
        dialog: root.watchdog.warning
        // The link and mobile data share this dialog.
        iconName: root.watchdog.warning.TextTitle.plain === qsTr("设备连接已断开") ? "link-off" : "signal-error"
        tint: colors.warning
    }
    ConfirmationDialogView {
        dialog: root.watchdog.vpnWarning
        iconName: "warning"
        tint: colors.warning
    }
}
