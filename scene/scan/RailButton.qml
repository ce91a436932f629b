import QtQuick
import Quorvel

/// A round button beside the record button.
IconButton {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.margins: Theme.padding
    width: Theme.touch + Theme.gap
    height: width
    radius: width / 2
    fill: colors.card
    stroke: colors.divider
}
