import QtQuick
import QtQuick.Layouts
import Quorvel

/// A wide button: a badge, a caption over a note, and a sign of where it leads.
Pressable {
    id: root

    property string note
    property color tint: colors.accent
    property font captionFont: Theme.strongFont
    property string endIcon: "chevron-right"
    /// Puts a dot on the badge.
    property bool marked: false

    Layout.fillWidth: true
    horizontalPadding: Theme.compact ? 10 : 16
    verticalPadding: Theme.compact ? 8 : 14
    Accessible.description: note

    contentItem: RowLayout {
        spacing: Theme.gap + 2

        Badge {
            iconName: root.iconName
            tint: root.tint

            Rectangle {
                x: parent.width - 11
                y: -5
                width: 16
                height: 16
                radius: 8
                visible: root.marked
                color: root.colors.dangerFill
                border.width: 2
                border.color: root.colors.card
            }
        }
        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: root.text
                font: root.captionFont
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.note
                font: Theme.captionFont
                tint: colors.secondaryText
            }
        }
        Icon {
            visible: name !== ""
            name: root.endIcon
            size: Theme.smallIcon
            tint: colors.secondaryText
        }
    }
}
