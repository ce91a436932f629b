pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// Asks for a name. Give it a title.
DialogWindow {
    id: root

    required property InputDialog dialog
    property string placeholderText: qsTr("项目名称")

    /// Shown under the message line.
    property Component extra

    widget: dialog.window
    iconName: "rename"

    buttons: DialogButtons {
        Button {
            widget: root.dialog.BtnNo
            text: qsTr("取消")
        }
        PrimaryButton {
            widget: root.dialog.BtnYes
            text: qsTr("确定")
        }
    }

    ColumnLayout {
        spacing: Theme.gap

        Input {
            id: input
            Layout.fillWidth: true
            widget: root.dialog.InputField
            rightPadding: Theme.touch
            placeholderText: root.placeholderText
            invalid: message.visible

            IconButton {
                anchors.right: parent.right
                widget: root.dialog.BtnDelete
                visible: input.length > 0
                iconName: "error"
                iconSize: Theme.icon - 4
                text: qsTr("清空")
                tint: colors.secondaryText
                onClicked: input.forceActiveFocus()
            }
        }
        RowLayout {
            id: message
            visible: root.dialog.TextMessage.plain !== ""
            spacing: Theme.gap

            Icon {
                size: Theme.smallIcon
                name: "warning"
                tint: colors.danger
            }
            Label {
                Layout.fillWidth: true
                widget: root.dialog.TextMessage
                font: Theme.captionFont
                tint: colors.danger
            }
        }
        Lazy {
            Layout.fillWidth: true
            visible: item !== null
            content: root.extra
        }
    }
}
