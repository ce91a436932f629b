import QtQuick
import QtQuick.Layouts
import Quorvel

/// A side panel's rows above its buttons, and the reason while `group` locks them. Each row follows the group itself.
Item {
    id: root

    required property Widget group
    default property alias rows: form.rows
    property alias buttons: footer.data

    children: ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: Theme.padding - Theme.gap
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding
            visible: !root.group.interactable
            spacing: Theme.gap

            Icon {
                name: "lock"
                size: Theme.smallIcon
                tint: colors.warning
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("设备就绪时才能修改这些设置")
                font: Theme.strongCaptionFont
                tint: colors.warning
            }
        }
        Form {
            id: form
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        DialogButtons {
            id: footer
            Layout.fillHeight: false
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding
            enabled: root.group.interactable
            opacity: root.group.opacity
        }
    }
}
