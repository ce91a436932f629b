import QtQuick
import Quorvel

Item {
    id: root

    required property Watchdog watchdog

    ConfirmationDialogView {
        dialog: root.watchdog.warning
        iconName: "link-off"
        tint: colors.warning
    }
    ConfirmationDialogView {
        dialog: root.watchdog.vpnWarning
        iconName: "warning"
        tint: colors.warning
    }
}
