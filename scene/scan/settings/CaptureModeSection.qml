import QtQuick
import QtQuick.Layouts
import Quorvel

FormSection {
    id: root

    required property CameraSettings camera

    widget: camera.CaptureModeGroup
    title: qsTr("拍照模式")

    SegmentedChoice {
        Layout.fillWidth: true

        Segment {
            widget: root.camera.RadioFixTime
            iconName: "clock"
            text: qsTr("定时")
        }
        Segment {
            widget: root.camera.RadioFixDistance
            iconName: "route"
            text: qsTr("定距")
        }
    }
    StepperRow {
        visible: root.camera.TimeIntervalGroup.visible && root.camera.RadioFixTime.isOn
        text: qsTr("时间间隔")
        range: root.camera.ValueRangeTimeInterval
    }
    StepperRow {
        visible: root.camera.RadioFixDistance.isOn
        text: qsTr("距离间隔")
        range: root.camera.ValueRangeDistanceInterval
    }
    StepperRow {
        visible: root.camera.RadioFixDistance.isOn
        text: qsTr("角度间隔")
        range: root.camera.ValueRangeDegreeInterval
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("每次开始扫描时也会发送给设备")
        font: Theme.captionFont
        tint: colors.secondaryText
    }
}
