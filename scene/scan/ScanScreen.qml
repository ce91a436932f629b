pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

/// The controls around the rim of the 3D view while scanning. Touches between them reach the view.
ScreenWindow {
    id: root

    required property Scan scan
    required property ScanSettings settings
    required property View3D view
    readonly property RecordPanel panel: scan.panel

    widget: panel.window
    dark: true

    Item {
        Item {
            id: rim
            anchors.fill: parent
            anchors.margins: Theme.compact ? Theme.gap : Theme.padding

            ScanTopBar {
                id: topBar
                width: rim.width
                scan: root.scan
            }
            Row {
                anchors.top: topBar.bottom
                anchors.topMargin: Theme.gap
                spacing: Theme.gap

                CameraPreview {
                    picture: root.panel.previews.LeftRawImageCamera
                    caption: qsTr("左相机")
                }
                CameraPreview {
                    picture: root.panel.previews.RightRawImageCamera
                    caption: qsTr("右相机")
                }
                TipChip {
                    widget: root.panel.resumeStatus.image_ScanResumerStaus
                    ground: root.panel.resumeStatus.image_ScanResumerStaus
                    label: root.panel.resumeStatus.text_ScaneResumerStatus
                    iconName: "resume"
                    font: Theme.strongCaptionFont
                }
            }
            RecordRail {
                id: rail
                anchors.right: rim.right
                anchors.verticalCenter: rim.verticalCenter
                scan: root.scan
            }
            CircleJoystick {
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: Theme.gap
                view: root.view
            }
            VerticalJoystick {
                anchors.right: rail.left
                anchors.bottom: bottomBar.top
                anchors.margins: Theme.gap
                view: root.view
            }
            ScanBottomBar {
                id: bottomBar
                anchors.bottom: rim.bottom
                width: rim.width
                scan: root.scan
                settings: root.settings
            }
            OperatingTips {
                anchors.horizontalCenter: rim.horizontalCenter
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: Theme.gap
                tips: root.scan.tips
            }
            ReminderCard {
                widget: root.panel.statusDisplay.RemindRecordInitDialog
                icon.widget: root.panel.statusDisplay.ImageRecordInit
                heading.text: qsTr("正在初始化")
                note: qsTr("请保持设备静止，直到开始采集")
            }
            ReminderCard {
                widget: root.panel.statusDisplay.RemindRecordSaveDialog
                icon.widget: root.panel.statusDisplay.ImageRecordSave
                heading.text: qsTr("正在保存项目")
                note: qsTr("请勿关闭设备或取出SD卡")
            }
            RtkDetailCard {
                anchors.right: rail.left
                anchors.top: topBar.bottom
                anchors.margins: Theme.gap
                scan: root.scan
            }
        }
        ControlPointsPanel {
            points: root.scan.controlPoints
        }
        SettingsPanels {
            settings: root.settings
            view: root.view
        }
        CountdownCard {
            dialog: root.panel.countDownDialog
        }
        ScanDialogs {
            panel: root.panel
        }
    }
}
