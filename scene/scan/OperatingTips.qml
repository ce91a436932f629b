import QtQuick
import Quorvel

Column {
    id: root

    required property OperatingTipPanel tips

    spacing: Theme.gap

    TipChip {
        anchors.horizontalCenter: root.horizontalCenter
        widget: root.tips.rtkPart
        ground: root.tips.tipImage
        label: root.tips.tipText
    }
    TipChip {
        anchors.horizontalCenter: root.horizontalCenter
        widget: root.tips.userHintPart
        ground: root.tips.userHint_tipImage
        label: root.tips.userHint_tipText
    }
}
