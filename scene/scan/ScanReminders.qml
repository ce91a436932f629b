import QtQuick
import QtQuick.Layouts
import Quorvel

/// What the operator waits through. None is modal: the record button must be able to stop a scan at any moment.
Column {
    id: root

    required property RecordPanel panel

    width: Theme.compact ? 390 : 500

    component Reminder: Card {
        id: reminder

        default property alias lines: column.data
        property alias icon: icon

        width: parent.width
        height: row.implicitHeight + 2 * Theme.padding
        color: colors.sheet
        Accessible.role: Accessible.AlertMessage

        children: RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.padding

            Icon {
                id: icon
                size: Theme.largeIcon
                tint: colors.accent
            }
            ColumnLayout {
                id: column
                spacing: 2
            }
        }
    }
    component Heading: Label {
        Layout.fillWidth: true
        font: Theme.headingFont
    }
    component Note: Label {
        Layout.fillWidth: true
        tint: colors.secondaryText
    }

    Reminder {
        widget: root.panel.statusDisplay.RemindRecordInitDialog
        icon.widget: root.panel.statusDisplay.ImageRecordInit

        Heading {
            text: qsTr("正在初始化")
        }
        Note {
            text: qsTr("请保持设备静止，直到开始采集")
        }
    }
    Reminder {
        widget: root.panel.statusDisplay.RemindRecordSaveDialog
        icon.widget: root.panel.statusDisplay.ImageRecordSave

        Heading {
            text: qsTr("正在保存项目")
        }
        Note {
            text: qsTr("请勿关闭设备或取出SD卡")
        }
    }
    Reminder {
        widget: root.panel.countDownDialog.window
        visible: root.panel.countDownDialog.window.isOn
        color: Theme.readoutGround
        border.color: colors.warning
        border.width: 2
        icon.name: "warning"
        icon.tint: colors.warning

        Heading {
            widget: root.panel.countDownDialog.TextMessage
        }
    }
}
