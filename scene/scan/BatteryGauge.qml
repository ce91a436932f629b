import QtQuick
import QtQuick.Layouts
import Quorvel

/// A cell filled to the scanner's charge, and the charge in figures.
RowLayout {
    id: root

    required property ScanReadouts readouts
    readonly property Scheme colors: Theme.of(root)

    opacity: readouts.batteryBlink.opacity
    spacing: Theme.gap

    Rectangle {
        id: cell
        implicitWidth: Theme.icon
        implicitHeight: Theme.icon / 2 + 2
        radius: 4
        color: Theme.clear
        border.color: root.colors.secondaryText
        border.width: 1.5

        Rectangle {
            x: 3
            y: 3
            width: Math.ceil((cell.width - 2 * x) * root.readouts.SliderBatteryStatus.fraction)
            height: cell.height - 2 * y
            radius: 1.5
            color: root.readouts.ImageBatteryStatus.color
        }
        Rectangle {
            anchors.left: cell.right
            anchors.leftMargin: 1
            anchors.verticalCenter: cell.verticalCenter
            width: 2
            height: 6
            radius: 1
            color: root.colors.secondaryText
        }
    }
    Label {
        text: root.readouts.ImageUnknownBtnBatteryStatus.visible ? "?" : root.readouts.SliderBatteryStatus.value + "%"
        font: Theme.strongFont
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.transition
        }
    }
}
