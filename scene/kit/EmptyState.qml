import QtQuick
import QtQuick.Layouts
import Quorvel

/// Says why there is nothing to show.
ColumnLayout {
    id: root

    property string iconName: "folder"
    property string title
    property string note

    spacing: Theme.smallGap

    Badge {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        size: Theme.largeIcon + 16
        iconName: root.iconName
        tint: colors.secondaryText
    }
    Label {
        Layout.fillWidth: true
        text: root.title
        font: Theme.headingFont
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.note
        tint: colors.secondaryText
        horizontalAlignment: Text.AlignHCenter
    }
}
