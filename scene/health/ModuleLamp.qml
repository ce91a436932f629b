import QtQuick
import QtQuick.Layouts
import Quorvel

/// A module's state as a mark on the lamp's colour, and in words.
RowLayout {
    id: root

    required property HmsLamp module
    property int size: Theme.smallIcon + 2
    property font font: Theme.bodyFont
    readonly property Scheme colors: Theme.of(root)
    readonly property bool lit: module.imageState.visible
    readonly property bool faulty: lit && module.imageState.sprite === "close"
    readonly property string text: lit ? module.textState.plain : qsTr("Hms无数据")

    spacing: Math.round(size / 3)

    Rectangle {
        implicitWidth: root.size
        implicitHeight: root.size
        radius: root.size / 2
        color: root.lit ? root.module.imageState.color : root.colors.divider

        Icon {
            anchors.centerIn: parent
            size: root.size - 4
            name: root.lit ? root.module.imageState.sprite : "minus"
            // The lamp's green is too light for a white mark.
            tint: root.faulty ? colors.textOnFill : colors.text
        }
    }
    Label {
        Layout.fillWidth: true
        text: root.text
        font: root.font
        tint: root.faulty ? colors.danger : colors.secondaryText
        shrinks: true
        maximumLineCount: 1
    }
}
