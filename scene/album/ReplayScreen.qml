pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// The controls around the rim of a replayed cloud. Touches between them reach the view.
ScreenWindow {
    id: root

    required property Replay replay
    required property View3D view

    widget: replay.window
    dark: true

    Item {
        Item {
            id: rim
            anchors.fill: parent
            anchors.margins: Theme.compact ? Theme.gap : Theme.padding

            Card {
                width: Math.min(Math.ceil(heading.implicitWidth) + Theme.padding, colouring.x - Theme.gap)
                height: Theme.touch

                Blocker {
                }
                RowLayout {
                    id: heading
                    anchors.fill: parent
                    anchors.rightMargin: Theme.padding
                    spacing: 0

                    IconButton {
                        widget: root.replay.btnBack
                        iconName: "back"
                        text: qsTr("返回")
                        radius: Theme.cardRadius
                    }
                    Label {
                        Layout.fillWidth: true
                        text: root.replay.textProject.plain
                        font: Theme.headingFont
                        elides: true
                    }
                }
            }
            SegmentedChoice {
                id: colouring
                anchors.right: rim.right
                color: colors.card

                Segment {
                    widget: root.replay.radioTrueColor
                    text: qsTr("真彩色")
                }
                Segment {
                    widget: root.replay.radioIntensity
                    text: qsTr("强度")
                }
                Segment {
                    widget: root.replay.radioHeight
                    text: qsTr("高度")
                }
            }
            CircleJoystick {
                anchors.bottom: rim.bottom
                view: root.view
            }
            VerticalJoystick {
                anchors.right: rim.right
                anchors.bottom: rim.bottom
                view: root.view
            }
            Card {
                anchors.centerIn: rim
                width: Theme.panelWidth
                height: excuse.implicitHeight + 2 * Theme.margin
                widget: root.replay.unreadable
                color: colors.sheet

                EmptyState {
                    id: excuse
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    iconName: "warning"
                    title: qsTr("无法显示此点云")
                    note: qsTr("文件为空或已损坏，请重新下载。")
                }
            }
        }
    }
}
