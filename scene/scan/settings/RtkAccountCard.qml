import QtQuick
import QtQuick.Layouts
import Quorvel

/// The panel's account at a glance. A tap edits it.
Pressable {
    id: root

    required property RtkAccountSettings account
    readonly property string caster: joined(account.InputFieldNtripIp, ":", account.InputFieldNtripPort)

    function joined(first, separator, second) {
        return [first.text, second.text].filter(part => part !== "").join(separator);
    }

    text: qsTr("NTRIP账号")
    padding: Theme.gap
    fill: colors.field
    stroke: colors.divider

    contentItem: RowLayout {
        spacing: Theme.gap + 2

        Badge {
            iconName: "antenna"
            tint: root.account.ToggleRtkEnable.isOn ? colors.accent : colors.secondaryText
        }
        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: root.joined(root.account.InputFieldNtripAccount, " · ", root.account.InputFieldNtripMountPoint) || root.text
                font: Theme.strongFont
                elides: true
            }
            Label {
                Layout.fillWidth: true
                text: root.caster || qsTr("未设置")
                font: Theme.captionFont
                tint: colors.secondaryText
                elides: true
            }
        }
        Icon {
            name: "chevron-right"
            tint: colors.secondaryText
        }
    }
}
