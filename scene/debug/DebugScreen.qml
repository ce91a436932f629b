pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// For developers and service: readings and tests on the left, overrides on the right.
ScreenWindow {
    id: root

    required property AppScene app
    readonly property DebugWindow controls: app.debug

    component Pane: Card {
        default property alias rows: form.rows

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        children: Form {
            id: form
            anchors.fill: parent
            anchors.topMargin: Theme.gap
            anchors.bottomMargin: Theme.gap
        }
    }
    component Reading: Label {
        Layout.fillWidth: true
        font: Theme.captionFont
    }
    component Field: FormRow {
        property alias input: field.widget

        Input {
            id: field
        }
    }

    widget: app.windows.debug

    ColumnLayout {
        spacing: 0

        ScreenHeader {
            title: qsTr("调试")
            onBackClicked: root.widget.close()

            Button {
                widget: root.controls.BtnGotoSystemInfo
                iconName: "external"
                text: qsTr("系统信息")
                fill: colors.card
            }
        }
        RowLayout {
            Layout.margins: Theme.margin
            Layout.topMargin: 0
            spacing: Theme.padding

            Pane {
                FormSection {
                    title: qsTr("性能")

                    Reading {
                        // It changes in every frame, which a closed window need not lay out.
                        widget: root.visible ? root.app.link.systemMonitor.TextDebugInfo : null
                    }
                }
                FormSection {
                    Switch {
                        Layout.fillWidth: true
                        widget: root.app.view3d.cloudRender.TogglePointCloudSim
                        text: qsTr("测试点云")
                    }
                    Reading {
                        widget: root.visible ? root.app.view3d.cloudRender.TextCloudInfo : null
                        visible: text !== ""
                    }
                    Button {
                        Layout.fillWidth: true
                        widget: root.controls.BtnShowView
                        text: qsTr("打开三维视图")
                    }
                }
                Divider {
                }
                OtherTestSection {
                    panels: root.app.testPanels
                }
                UsbTestSection {
                    panels: root.app.testPanels
                }
            }
            Pane {
                FormSection {
                    title: qsTr("连接方式")

                    Field {
                        input: root.controls.InputServerIP
                        text: qsTr("扫描仪地址")
                    }
                    Field {
                        input: root.controls.InputCloudTopic
                        text: qsTr("点云话题")
                        note: qsTr("重启后生效")
                    }
                    Field {
                        input: root.controls.InputOdomTopic
                        text: qsTr("里程计话题")
                        note: qsTr("重启后生效")
                    }
                    Button {
                        Layout.fillWidth: true
                        widget: root.controls.BtnConnectionMethodNone
                        text: qsTr("清除已保存的连接方式")
                    }
                }
                Divider {
                }
                RtcmTestSection {
                    panels: root.app.testPanels
                }
            }
        }
    }
}
