import QtQuick
import Quorvel

/// What screens, panels and dialogs share: following a window widget through its transitions.
Item {
    id: root

    property WindowWidget widget
    readonly property Scheme colors: Theme.of(root)

    /// Without a widget, bind this.
    property bool isOn: (widget?.isOn ?? false) && widget.visible

    /// From 0, closed, to 1, open.
    property real progress: isOn ? 1 : 0
    readonly property bool moving: progress !== (isOn ? 1 : 0)

    /// Content is made at the first opening, and kept.
    property bool wasOpened: false

    /// Comes to the front of its siblings when it opens, and takes the keyboard.
    property bool raises: false

    function noteOpening() {
        if (!isOn)
            return;
        wasOpened = true;
        if (raises) {
            z = ++Stage.top;
            forceActiveFocus();
        }
    }

    anchors.fill: parent
    visible: isOn || progress > 0
    enabled: isOn && (widget?.interactable ?? true)
    onIsOnChanged: noteOpening()
    Component.onCompleted: noteOpening()

    Behavior on progress  {
        NumberAnimation {
            duration: Theme.transition
            easing.type: Easing.OutCubic
        }
    }
}
