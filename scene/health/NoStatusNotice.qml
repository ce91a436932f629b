import QtQuick
import QtQuick.Layouts
import Quorvel

/// Warns that what the screen shows is not current.
Card {
    id: root

    implicitWidth: row.implicitWidth + 2 * Theme.padding
    implicitHeight: Theme.touch - 12
    radius: height / 2
    color: colors.warningTint
    border.width: 0

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            size: Theme.smallIcon
            name: "link-off"
            tint: colors.warning
        }
        Label {
            text: qsTr("未收到设备状态")
            font: Theme.strongFont
            tint: colors.warning
        }
    }
}
