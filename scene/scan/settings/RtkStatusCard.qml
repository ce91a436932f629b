import QtQuick
import QtQuick.Layouts
import Quorvel

Card {
    id: root

    required property ScanReadouts readouts

    implicitHeight: column.implicitHeight + 2 * Theme.padding
    radius: Theme.radius
    color: Theme.readoutGround

    ColumnLayout {
        id: column
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * Theme.padding
        spacing: Theme.smallGap

        Readout {
            iconName: "satellite"
            widget: root.readouts.TextRtkQuality
        }
        Label {
            Layout.fillWidth: true
            widget: root.readouts.TextRtkStatus
            tint: colors.secondaryText
        }
    }
}
