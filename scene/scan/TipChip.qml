import QtQuick
import QtQuick.Layouts
import Quorvel

/// A line of text on the colour of an image widget, after that widget's sprite.
Card {
    id: root

    required property ImageWidget ground
    property alias label: label.widget
    property alias font: label.font
    property string iconName: ground.sprite
    readonly property color ink: Theme.inkOn(color)

    implicitWidth: row.implicitWidth + 2 * Theme.padding
    implicitHeight: row.implicitHeight + 2 * Theme.gap - 4
    radius: height / 2
    color: ground.hasColor ? ground.color : colors.card
    Accessible.role: Accessible.AlertMessage

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            size: label.font.pixelSize + 4
            name: root.iconName
            tint: root.ink
        }
        Label {
            id: label
            font: Theme.headingFont
            tint: root.ink
        }
    }
}
