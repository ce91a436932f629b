import QtQuick
import QtQuick.Layouts
import Quorvel

/// A value of the scanner's status, after its icon. It needs Theme.readoutGround under it.
RowLayout {
    property alias iconName: icon.name
    property alias widget: label.widget

    spacing: Theme.gap - 2

    Icon {
        id: icon
        size: Theme.smallIcon
        tint: colors.secondaryText
    }
    Label {
        id: label
        font: Theme.strongFont
    }
}
