import QtQuick
import Quorvel

/// Unfolds under the RTK read-out, and folds away at a tap.
Pressable {
    id: root

    required property Scan scan

    visible: scan.rtkDetail.isOn
    label: scan.panel.readouts.TextRtkDetail
    width: Theme.compact ? 300 : 360
    padding: Theme.padding
    radius: Theme.cardRadius
    fill: colors.sheet
    stroke: colors.divider
    onClicked: scan.rtkDetail.close()

    contentItem: Label {
        widget: root.label
        lineHeight: 1.15
        maximumLineCount: 7
        elide: Text.ElideRight
    }
}
