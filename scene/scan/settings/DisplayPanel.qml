pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// Changes only what the phone shows, and so is never locked.
SidePanel {
    id: root

    required property ScanSettings settings
    required property View3D view
    readonly property RecordPanel panel: settings.panel

    widget: settings.displayPanel
    title: qsTr("显示设置")
    fromLeft: true
    dims: false

    Form {
        FormSection {
            title: qsTr("视角")

            SegmentedChoice {
                Layout.fillWidth: true

                Segment {
                    widget: root.settings.radioFirstPerson
                    text: qsTr("第一人称")
                }
                Segment {
                    widget: root.settings.radioThirdPerson
                    text: qsTr("第三人称")
                }
                Segment {
                    widget: root.settings.radioFreeView
                    text: qsTr("自由视角")
                }
            }
        }
        FormSection {
            title: qsTr("点云")

            SegmentedChoice {
                Layout.fillWidth: true

                Segment {
                    widget: root.settings.radioTrueColor
                    text: qsTr("真彩色")
                }
                Segment {
                    widget: root.settings.radioIntensity
                    text: qsTr("强度")
                }
                Segment {
                    widget: root.settings.radioHeight
                    text: qsTr("高度")
                }
            }
            StepperRow {
                text: qsTr("点大小")
                range: root.panel.ValueRangePointSize
            }
            StepperRow {
                text: qsTr("最大点数")
                range: root.panel.ValueRangePointMaxNum
                valueText: Number(range.TextValue.plain).toLocaleString(Qt.locale(Qt.uiLanguage), "f", 0)
            }
            StepperRow {
                text: qsTr("不透明度")
                range: root.settings.pointOpacity
            }
        }
        FormSection {
            title: qsTr("设备标记")

            SegmentedChoice {
                Layout.fillWidth: true

                Segment {
                    widget: root.view.radioPlayerNone
                    text: qsTr("无")
                }
                Segment {
                    widget: root.view.radioPlayerBall
                    text: qsTr("球体")
                }
                Segment {
                    widget: root.view.playerAnimator.RadioPlayerTypeShow
                    text: qsTr("扫描仪")
                }
                Segment {
                    widget: root.view.radioPlayerDiablo
                    text: qsTr("空竹")
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.padding

            Switch {
                Layout.fillWidth: true
                widget: root.panel.Tgl_OperateTipEnable
                text: qsTr("操作提示")
            }
            IconButton {
                Layout.alignment: Qt.AlignRight
                widget: root.settings.btnInfo
                iconName: "info"
                text: qsTr("设备接口文档")
                fill: colors.field
                stroke: colors.divider
            }
        }
    }
}
