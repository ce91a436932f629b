import QtQuick
import Quorvel

/// Lies above everything else and lets touches through. Toasts that show at once line up in a column.
WindowView {
    id: root

    required property Toast toast

    parent: Stage.toasts
    anchors.fill: null
    width: parent?.width ?? 0
    height: pill.height
    widget: toast.window
    opacity: progress

    Card {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.progress - 1) * Theme.gap
        width: message.width + 2 * Theme.padding
        height: message.height + 2 * Theme.gap + 4
        radius: Theme.radius
        color: colors.sheet
        border.color: colors.outline
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.toast.TextMessage.plain

        Label {
            id: message
            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), Theme.wideDialogWidth - 2 * Theme.padding)
            widget: root.toast.TextMessage
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
