import QtQuick
import Quorvel

/// The one action that a screen or dialog leads to.
Button {
    property color emphasis: colors.accentFill

    fill: dimmed ? colors.divider : emphasis
    stroke: Theme.clear
    tint: dimmed ? colors.text : colors.textOnFill
}
