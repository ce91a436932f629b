pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// Shows those of the dialog's buttons whose widgets are visible.
DialogWindow {
    id: root

    required property ConfirmationDialog dialog

    /// Whether yes does what cannot be undone.
    property bool destructive: false

    /// Shown under the message.
    property Component extra

    widget: dialog.window
    title: dialog.TextTitle.plain
    iconName: destructive ? "warning" : "info"
    tint: destructive ? colors.danger : colors.accent
    showsButtons: dialog.BtnYes.visible || dialog.BtnNo.visible

    buttons: DialogButtons {
        Button {
            widget: root.dialog.BtnNo
            label: root.dialog.TextBtnNo
        }
        PrimaryButton {
            widget: root.dialog.BtnYes
            label: root.dialog.TextBtnYes
            emphasis: root.destructive ? colors.dangerFill : colors.accentFill
        }
    }

    ColumnLayout {
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            widget: root.dialog.TextMessage
            visible: text !== ""
        }
        Lazy {
            Layout.fillWidth: true
            visible: item !== null
            content: root.extra
        }
    }
}
