import QtQuick
import Quorvel

/// The panels' buttons on the left, duration and free space in the middle, the job report on the right.
Item {
    id: root

    required property Scan scan
    required property ScanSettings settings
    readonly property ScanReadouts readouts: scan.panel.readouts

    implicitHeight: toolbar.height

    ScanToolbar {
        id: toolbar
        scan: root.scan
        settings: root.settings
    }
    RimPlate {
        x: Math.round(Math.max((root.width - width) / 2, toolbar.width + Theme.gap))
        anchors.bottom: root.bottom
        color: Theme.readoutGround
        padding: Theme.padding
        spacing: Theme.padding

        Readout {
            iconName: "clock"
            widget: root.readouts.TextRecordDuration
        }
        RimDivider {
        }
        Readout {
            iconName: "storage"
            widget: root.readouts.TextStorage
            opacity: root.readouts.storageBlink.opacity

            Behavior on opacity  {
                NumberAnimation {
                    duration: Theme.transition
                }
            }
        }
    }
    PrimaryButton {
        anchors.right: root.right
        anchors.bottom: root.bottom
        widget: root.scan.panel.btn_toJobReport
        iconName: "report"
        text: qsTr("作业报告")
        radius: Theme.cardRadius
    }
}
