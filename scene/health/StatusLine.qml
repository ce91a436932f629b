import QtQuick
import QtQuick.Layouts
import Quorvel

/// The state's word comes in a fixed colour: its green reads only on a dark ground, and its red only on white.
Card {
    id: root

    required property HmsDetailStateItem stateItem
    readonly property bool normal: stateItem.imageStatus.sprite === "success"
    readonly property bool faulty: stateItem.imageStatus.sprite === "error"
    readonly property Scheme surface: normal ? Theme.dark : Theme.light

    implicitWidth: row.implicitWidth + 2 * Theme.padding
    implicitHeight: Theme.touch - 8
    radius: height / 2
    color: colors.sheet
    border.color: faulty ? colors.danger : colors.divider

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap - 2

        Icon {
            widget: root.stateItem.imageStatus
            size: Theme.icon - 4
            tint: root.normal ? colors.success : root.faulty ? colors.danger : colors.secondaryText
        }
        Label {
            widget: root.stateItem.textStatus
            font: Theme.strongFont
        }
        Label {
            visible: !root.normal && !root.faulty
            text: qsTr("Hms无数据")
            tint: colors.secondaryText
        }
    }
}
