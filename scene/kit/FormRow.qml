import QtQuick
import QtQuick.Layouts
import Quorvel

/// A caption, with an optional note under it, and the control that it names.
RowLayout {
    id: root

    property Widget widget
    property string text
    property string note

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: Theme.touch
    visible: widget?.visible ?? true
    enabled: widget?.interactable ?? true
    opacity: widget?.opacity ?? 1
    spacing: Theme.padding

    ColumnLayout {
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: root.text
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.note
            font: Theme.captionFont
            tint: colors.secondaryText
        }
    }
}
