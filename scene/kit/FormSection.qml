import QtQuick
import QtQuick.Layouts
import Quorvel

/// Rows that belong together, under a small heading.
ColumnLayout {
    id: root

    property Widget widget
    property string title

    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: widget?.visible ?? true
    enabled: widget?.interactable ?? true
    opacity: widget?.opacity ?? 1
    spacing: Theme.gap

    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.smallGap
        visible: text !== ""
        text: root.title
        font: Theme.strongCaptionFont
        tint: colors.secondaryText
    }
}
