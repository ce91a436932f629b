import QtQuick
import QtQuick.Layouts
import Quorvel

/// The free space, and the way to format the scanner's card.
RowLayout {
    id: root

    required property Album album

    Layout.fillHeight: false
    Layout.preferredHeight: Theme.headerHeight
    spacing: Theme.gap

    Icon {
        size: Theme.smallIcon
        name: "storage"
        tint: colors.secondaryText
    }
    Label {
        Layout.fillWidth: true
        widget: root.album.panel.TextStorageInfo
        font: Theme.compact ? Theme.captionFont : Theme.bodyFont
        tint: colors.secondaryText
    }
    Button {
        widget: root.album.btnFormat
        visible: root.album.tabDevice.isOn
        iconName: "sd-card"
        text: qsTr("格式化存储卡")
        fill: Theme.clear
        stroke: Theme.clear
        tint: colors.secondaryText
    }
}
