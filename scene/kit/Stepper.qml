import QtQuick
import Quorvel

/// A value between a minus and a plus button, which repeat while held. Without a range, set `text` and handle `stepped`.
Card {
    id: root

    property ValueRange range
    property string text: range?.TextValue.plain ?? ""

    /// What the value is, for a screen reader.
    property string name

    signal stepped(int direction)

    implicitWidth: 2 * Theme.touch + Math.max(1.5 * Theme.touch, value.implicitWidth + Theme.gap)
    implicitHeight: Theme.touch
    opacity: (widget?.opacity ?? 1) * (enabled || !(parent?.enabled ?? true) ? 1 : Theme.disabledOpacity)
    radius: Theme.radius
    color: colors.field
    Accessible.role: Accessible.SpinBox
    Accessible.name: name

    IconButton {
        widget: root.range?.BtnMinus ?? null
        iconName: "minus"
        text: root.name + " −"
        tint: root.colors.accent
        autoRepeat: true
        onClicked: root.stepped(-1)
    }
    Label {
        id: value
        anchors.centerIn: parent
        text: root.text
        font: Theme.strongFont
    }
    IconButton {
        anchors.right: parent.right
        widget: root.range?.BtnPlus ?? null
        iconName: "plus"
        text: root.name + " +"
        tint: root.colors.accent
        autoRepeat: true
        onClicked: root.stepped(1)
    }
}
