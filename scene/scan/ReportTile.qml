import QtQuick
import QtQuick.Layouts
import Quorvel

/// A line of the job report, broken after its label so that the value stands out.
Card {
    id: root

    required property TextWidget line
    property TextWidget note
    property string iconName
    readonly property int labelEnd: line.plain.indexOf(":  ")

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: Theme.radius
    color: colors.field
    border.width: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: line.plain

    ColumnLayout {
        id: column
        x: Theme.padding
        y: Theme.compact ? Theme.gap : Theme.gap + Theme.smallGap
        width: root.width - 2 * x
        spacing: 2

        RowLayout {
            spacing: Theme.gap - 2

            Icon {
                size: Theme.smallIcon - 2
                name: root.iconName
                tint: colors.accent
            }
            Label {
                Layout.fillWidth: true
                text: root.line.plain.slice(0, root.labelEnd)
                font: Theme.captionFont
                tint: colors.secondaryText
            }
        }
        Label {
            Layout.fillWidth: true
            text: root.line.plain.slice(root.labelEnd + 1).trim()
            font: Theme.headingFont
        }
        Label {
            Layout.fillWidth: true
            widget: root.note
            visible: root.note?.visible ?? false
            font: Theme.captionFont
        }
    }
}
