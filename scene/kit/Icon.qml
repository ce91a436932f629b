import QtQuick
import Quorvel

/// One of kit/icons, by `name` or by an image widget's sprite.
Glyph {
    id: root

    property ImageWidget widget
    readonly property Scheme colors: Theme.of(root)
    property int size: Theme.icon

    /// The colour until the widget sets one.
    property color tint: colors.text

    implicitWidth: size
    implicitHeight: size
    visible: widget?.visible ?? true
    opacity: widget?.opacity ?? 1
    rotation: -(widget?.rotation ?? 0)
    name: widget?.sprite ?? ""
    color: widget?.hasColor ? widget.color : tint
}
