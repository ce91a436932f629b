import QtQuick
import QtQuick.Layouts
import Quorvel

ListRow {
    id: root

    readonly property CtrlPointCell point: cell as CtrlPointCell

    implicitHeight: Theme.touch

    Card {
        anchors.fill: parent
        radius: Theme.radius
        color: colors.field
        border.width: 0
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        spacing: Theme.gap

        Icon {
            size: Theme.icon - 4
            name: "control-point"
            tint: colors.accent
        }
        Label {
            Layout.fillWidth: true
            widget: root.point?.TextIndex ?? null
            font: Theme.strongFont
        }
        IconButton {
            widget: root.point?.BtnDelete ?? null
            iconName: "delete"
            text: qsTr("删除")
            tint: colors.danger
        }
    }
}
