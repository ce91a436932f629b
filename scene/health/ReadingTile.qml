import QtQuick
import QtQuick.Layouts
import Quorvel

/// A line of the form "label: value", with the label set small above the value.
Rectangle {
    id: root

    required property TextWidget widget
    readonly property int colon: widget.plain.indexOf(": ")

    visible: widget.visible && colon >= 0
    implicitHeight: column.implicitHeight + (Theme.compact ? 12 : 36)
    radius: Theme.radius
    color: Theme.of(root).background

    ColumnLayout {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.padding
        width: root.width - 2 * x
        spacing: Theme.compact ? 0 : Theme.smallGap

        Label {
            Layout.fillWidth: true
            text: root.widget.plain.slice(0, root.colon)
            font: Theme.captionFont
            tint: colors.secondaryText
        }
        Label {
            Layout.fillWidth: true
            text: root.widget.plain.slice(root.colon + 2) || "—"
            font: Theme.compact ? Theme.strongFont : Theme.titleFont
        }
    }
}
