import QtQuick
import QtQuick.Layouts
import Quorvel

/// The way home and the status line on the left; RTK, signal and battery on the right.
RowLayout {
    id: root

    required property Scan scan
    readonly property ScanStatusDisplay status: scan.panel.statusDisplay
    readonly property ScanReadouts readouts: scan.panel.readouts

    spacing: Theme.gap

    IconButton {
        widget: root.scan.btnHome
        iconName: "home"
        text: qsTr("返回")
        radius: Theme.cardRadius
        fill: colors.card
        stroke: colors.divider
    }
    Pressable {
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        widget: root.status.BtnStatus
        label: root.status.TextStatus
        horizontalPadding: Theme.padding
        radius: Theme.cardRadius
        fill: root.status.ImageStatus.hasColor ? root.status.ImageStatus.color : colors.card
        stroke: colors.divider

        contentItem: Label {
            widget: root.status.TextStatus
            font: Theme.strongFont
            tint: colors.textOnFill
        }
    }
    Item {
        Layout.fillWidth: true
    }
    RimPlate {
        color: Theme.readoutGround

        Pressable {
            widget: root.scan.btnRtk
            label: root.readouts.TextRtkQuality
            horizontalPadding: Theme.padding
            radius: Theme.cardRadius

            contentItem: Readout {
                iconName: "satellite"
                widget: root.readouts.TextRtkQuality
            }
        }
        RimDivider {
        }
        Pressable {
            widget: root.scan.btnSignal
            text: qsTr("4G信号")
            horizontalPadding: Theme.padding

            contentItem: RowLayout {
                spacing: Theme.smallGap

                Icon {
                    widget: root.readouts.ImageSignal
                    size: Theme.icon - 4
                }
                Label {
                    widget: root.readouts.TextRtcmSource
                    visible: text !== ""
                    font: Theme.strongCaptionFont
                    tint: colors.secondaryText
                }
            }
        }
        RimDivider {
        }
        Pressable {
            widget: root.scan.btnBattery
            text: qsTr("电量")
            horizontalPadding: Theme.padding
            radius: Theme.cardRadius

            contentItem: BatteryGauge {
                readouts: root.readouts
            }
        }
    }
}
