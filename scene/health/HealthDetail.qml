pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// One module at a time, under a tab for each.
ColumnLayout {
    id: root

    required property Health health

    spacing: 0

    ScreenHeader {
        title: qsTr("设备健康")
        backWidget: root.health.detail.btn_exist
        backIconName: "home"

        NoStatusNotice {
            widget: root.health.detail.noStatusNotice
        }
    }
    RowLayout {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.fillHeight: false
        spacing: Theme.compact ? Theme.smallGap + 2 : Theme.gap

        Repeater {
            model: root.health.tabs

            ModuleTab {
                required property HmsCheckItem modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                tab: modelData
            }
        }
    }
    ModuleReport {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Theme.margin
        Layout.topMargin: Theme.compact ? Theme.gap : Theme.padding
        health: root.health
    }
}
