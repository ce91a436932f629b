import QtQuick
import Quorvel

Rectangle {
    id: root

    property SliderWidget widget
    readonly property Scheme colors: Theme.of(root)
    property real fraction: widget?.fraction ?? 0
    property color tint: colors.accent

    implicitWidth: 160
    implicitHeight: 8
    visible: widget?.visible ?? true
    opacity: widget?.opacity ?? 1
    radius: height / 2
    color: colors.divider
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(fraction * 100) + "%"

    Rectangle {
        visible: root.fraction > 0
        width: Math.max(height, root.width * Math.min(root.fraction, 1))
        height: root.height
        radius: root.radius
        color: root.widget?.hasColor ? root.widget.color : root.tint
    }
}
