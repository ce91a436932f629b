import QtQuick
import QtQuick.Layouts
import Quorvel

/// A project. A tap anywhere on it marks it.
ListRow {
    id: root

    readonly property AlbumCell project: cell as AlbumCell

    /// The name, which may have any number of lines itself, then the time and the size.
    readonly property var lines: (project?.TextInfo.plain ?? "\n\n").split("\n")
    readonly property int inset: Theme.gap - 2

    implicitHeight: Theme.compact ? 72 : 100

    Checkable {
        id: mark
        anchors.fill: parent
        widget: root.project?.ToggleCheck ?? null
        padding: root.inset
        rightPadding: Theme.padding
        Accessible.name: root.lines.join(", ")

        background: ControlGround {
            control: mark
            radius: Theme.cardRadius
            color: mark.checked ? colors.selected : colors.card
            border.color: mark.checked ? colors.accentFill : colors.divider
        }
        contentItem: RowLayout {
            spacing: Theme.padding

            AlbumThumbnail {
                Layout.fillHeight: true
                Layout.preferredWidth: Math.round(mark.availableHeight * 4 / 3)
                picture: root.project?.RawImagePreview ?? null
                surround: mark.checked ? root.colors.selected : root.colors.card
            }
            ColumnLayout {
                spacing: Theme.compact ? 0 : Theme.smallGap

                Label {
                    Layout.fillWidth: true
                    text: root.lines.slice(0, -2).join(" ")
                    font: Theme.headingFont
                    elides: true
                }
                Label {
                    Layout.fillWidth: true
                    text: root.lines.slice(-2).join("   ·   ")
                    font: Theme.compact ? Theme.captionFont : Theme.bodyFont
                    tint: colors.secondaryText
                    elides: true
                }
            }
            Rectangle {
                implicitWidth: Theme.icon
                implicitHeight: Theme.icon
                radius: Theme.icon / 4
                color: tick.visible ? root.colors.accentFill : Theme.clear
                border.width: tick.visible ? 0 : 2
                border.color: root.colors.outline

                Icon {
                    id: tick
                    anchors.centerIn: parent
                    widget: root.project?.ImageChecked ?? null
                    size: Theme.smallIcon
                    name: "check"
                    tint: colors.textOnFill
                }
            }
        }
    }
}
