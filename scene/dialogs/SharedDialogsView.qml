import QtQuick
import Quorvel

Item {
    id: root

    required property SharedDialogs dialogs

    ConfirmationDialogView {
        dialog: root.dialogs.confirmation
    }
    ConfirmationDialogView {
        dialog: root.dialogs.yesOnlyConfirmation
    }
    ProgressDialogView {
        dialog: root.dialogs.progress
    }
    ToastView {
        toast: root.dialogs.toast
    }
    ToastView {
        toast: root.dialogs.toast2
    }
}
