import QtQuick
import Quorvel

/// A joystick under a thumb. It shows only in the free view.
Rectangle {
    id: root

    property Joystick widget

    /// Whether the knob moves up and down only.
    property bool vertical: false
    readonly property Scheme colors: Theme.of(root)
    readonly property real travel: (height - knob.height) / 2

    /// From -1 to 1 on either axis, with y upwards.
    readonly property vector2d value: {
        if (!thumb.pressed)
            return Qt.vector2d(0, 0);
        const pull = Qt.vector2d(vertical ? 0 : thumb.x - width / 2, height / 2 - thumb.y).times(1 / travel);
        return pull.length() > 1 ? pull.normalized() : pull;
    }

    function report() {
        if (thumb.pressed)
            widget.hold(value.x, value.y);
        else
            widget.release();
    }

    implicitWidth: vertical ? Theme.touch : implicitHeight
    implicitHeight: Theme.touch * 2.5
    visible: widget?.widget.visible ?? false
    radius: width / 2
    color: colors.card
    border.color: colors.divider
    onValueChanged: report()

    Repeater {
        model: root.vertical ? [0, 180] : [0, 90, 180, 270]

        Item {
            required property int modelData

            anchors.fill: parent
            rotation: modelData

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gap
                name: "chevron-up"
                size: Theme.smallIcon
                tint: colors.secondaryText
            }
        }
    }
    Rectangle {
        id: knob
        x: (root.width - width) / 2 + root.value.x * root.travel
        y: (root.height - height) / 2 - root.value.y * root.travel
        width: Theme.touch - 2 * Theme.smallGap
        height: width
        radius: width / 2
        color: thumb.pressed ? root.colors.accent : root.colors.secondaryText
    }
    // Unlike a MouseArea it takes any finger, so that both sticks can be held at once.
    MultiPointTouchArea {
        anchors.fill: parent
        maximumTouchPoints: 1
        touchPoints: TouchPoint {
            id: thumb
            onPressedChanged: root.report()
        }
    }
}
