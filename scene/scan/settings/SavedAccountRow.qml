import QtQuick
import QtQuick.Layouts
import Quorvel

ListRow {
    id: root

    readonly property NtripAccountCell account: cell as NtripAccountCell
    readonly property string summary: account?.TextIndex.plain ?? ""

    implicitHeight: Theme.rowHeight + Theme.gap

    Card {
        anchors.fill: parent
        radius: Theme.radius
        color: colors.field

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.smallGap
            spacing: Theme.gap

            ColumnLayout {
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: root.summary.split("\n")[0]
                    font: Theme.strongFont
                    elides: true
                }
                Label {
                    Layout.fillWidth: true
                    text: root.summary.split("\n")[1] ?? ""
                    font: Theme.captionFont
                    tint: colors.secondaryText
                    elides: true
                }
            }
            Label {
                Layout.maximumWidth: root.width / 4
                widget: root.account?.TextMountPoint ?? null
                tint: colors.secondaryText
                elides: true
            }
            Button {
                widget: root.account?.BtnApply ?? null
                text: qsTr("使用")
                tint: colors.accent
            }
            IconButton {
                widget: root.account?.BtnDelete ?? null
                iconName: "delete"
                text: qsTr("删除")
                tint: colors.danger
            }
        }
    }
}
