import QtQuick
import QtQuick.Layouts
import Quorvel

/// The codes and texts of a module's faults.
Card {
    id: root

    required property TextWidget faults

    widget: faults
    implicitHeight: row.implicitHeight + 2 * row.anchors.margins
    radius: Theme.radius
    color: colors.dangerTint
    border.width: 0

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.padding - 4
        spacing: Theme.gap

        Icon {
            Layout.alignment: Qt.AlignTop
            size: Theme.icon - 4
            name: "warning"
            tint: colors.danger
        }
        Label {
            Layout.fillWidth: true
            text: root.faults.plain.trim() || qsTr("暂无此故障的说明")
        }
    }
}
