pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// The scanner, beside a cell for each of its modules.
ColumnLayout {
    id: root

    required property Health health
    readonly property HmsPanel panel: health.overview
    readonly property int gutter: Theme.compact ? Theme.gap : Theme.padding

    spacing: 0

    ScreenHeader {
        title: qsTr("设备健康")
        backWidget: root.panel.btn_exist

        NoStatusNotice {
            widget: root.panel.noStatusNotice
        }
    }
    RowLayout {
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        spacing: root.gutter

        Card {
            Layout.preferredWidth: Math.round(root.width * 0.3)
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                TextureView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    widget: root.panel.imageDevice
                }
                Label {
                    Layout.fillWidth: true
                    widget: root.panel.textDevice
                    font: Theme.titleFont
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        GridLayout {
            columns: 2
            rowSpacing: root.gutter
            columnSpacing: root.gutter

            Repeater {
                model: root.health.cells

                ModuleCell {
                    required property HmsCell modelData
                    required property int index

                    // The scanner as a whole heads its six parts.
                    Layout.columnSpan: index === 0 ? 2 : 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    cell: modelData
                }
            }
        }
    }
}
