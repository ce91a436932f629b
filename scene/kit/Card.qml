import QtQuick
import Quorvel

/// A rounded ground for things that belong together.
Rectangle {
    id: root

    property Widget widget
    readonly property Scheme colors: Theme.of(root)

    visible: widget?.visible ?? true
    enabled: widget?.interactable ?? true
    opacity: widget?.opacity ?? 1
    radius: Theme.cardRadius
    color: colors.card
    border.color: colors.divider
}
