pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// The chosen module's state, faults and readings.
Card {
    id: root

    required property Health health
    readonly property HmsDetailStateItem stateItem: health.detail.stateItem
    readonly property var tabs: health.tabs
    readonly property var lines: health.lines
    readonly property int lineCount: lines.filter(line => line.visible).length
    readonly property bool hasReadings: lines.some(line => line.plain !== "")

    // Without a status the status line may still be another module's.
    readonly property bool current: !health.detail.noStatusNotice.visible
    readonly property real inset: Theme.compact ? Theme.gap + 2 : Theme.margin - 4

    ModuleLook {
        id: look
        module: root.tabs.find(tab => tab.tgl.isOn) ?? root.tabs[0]
    }
    Form {
        anchors.fill: parent
        anchors.margins: 1
        horizontalPadding: root.inset
        verticalPadding: Theme.compact ? Theme.smallGap + 2 : root.inset
        spacing: Theme.compact ? Theme.smallGap + 2 : Theme.padding

        RowLayout {
            Layout.minimumHeight: Theme.touch
            spacing: Theme.gap

            Badge {
                iconName: look.iconName
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.smallGap
                text: look.title
                font: Theme.titleFont
            }
            StatusLine {
                visible: root.current
                stateItem: root.stateItem
            }
            Button {
                readonly property ToggleWidget toggle: root.stateItem.tglDetail

                objectName: "faultDetails"
                visible: root.current && toggle.visible
                text: qsTr("故障详情")
                iconName: toggle.isOn ? "chevron-up" : "chevron-down"
                onClicked: toggle.tap()
            }
        }
        FaultLine {
            Layout.fillWidth: true
            visible: root.current && faults.visible
            faults: root.stateItem.textDelail
        }
        GridLayout {
            visible: root.hasReadings
            columns: root.lineCount > 6 ? 4 : 3
            rowSpacing: Theme.compact ? Theme.smallGap + 2 : Theme.gap
            columnSpacing: rowSpacing

            Repeater {
                model: root.health.lines

                ReadingTile {
                    required property TextWidget modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    widget: modelData
                }
            }
        }
        EmptyState {
            Layout.topMargin: Theme.compact ? 0 : Theme.touch
            visible: !root.hasReadings
            iconName: "gauge"
            title: root.lineCount === 0 ? qsTr("此模块没有更多数据") : qsTr("Hms无数据")
        }
    }
}
