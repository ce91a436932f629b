import QtQuick
import QtQuick.Layouts
import Quorvel

Pressable {
    id: root

    required property HmsCell cell

    widget: cell.btnCell
    text: look.title
    // An inert cell still has to be read.
    opacity: 1
    horizontalPadding: Theme.padding
    radius: Theme.cardRadius
    fill: lamp.faulty ? colors.dangerTint : colors.card
    stroke: lamp.faulty ? colors.danger : colors.divider
    Accessible.description: lamp.text

    ModuleLook {
        id: look
        module: root.cell
    }

    contentItem: RowLayout {
        spacing: Theme.padding - 2

        Badge {
            size: Theme.compact ? 44 : 64
            iconName: look.iconName
            tint: lamp.faulty ? colors.danger : lamp.lit ? colors.accent : colors.secondaryText
        }
        ColumnLayout {
            spacing: Theme.compact ? 2 : 6

            Label {
                Layout.fillWidth: true
                text: look.title
                font: Theme.headingFont
                shrinks: true
                maximumLineCount: 1
            }
            ModuleLamp {
                id: lamp
                module: root.cell
            }
        }
        Icon {
            visible: !root.dimmed
            size: Theme.smallIcon
            name: "chevron-right"
            tint: colors.outline
        }
    }
}
