import QtQuick
import Quorvel

/// An item that follows a plain widget.
Item {
    id: root

    property Widget widget
    readonly property Scheme colors: Theme.of(root)

    visible: widget?.visible ?? true
    enabled: widget?.interactable ?? true
    opacity: widget?.opacity ?? 1
}
