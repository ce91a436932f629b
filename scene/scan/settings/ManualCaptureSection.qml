import QtQuick
import QtQuick.Layouts
import Quorvel

FormSection {
    id: root

    required property CameraSettings camera

    title: qsTr("分辨率")

    SegmentedChoice {
        Layout.fillWidth: true

        Segment {
            widget: root.camera.RadioRes4032x3040
            text: "4032×3040"
        }
        Segment {
            widget: root.camera.RadioRes2016x1520
            text: "2016×1520"
        }
        Segment {
            widget: root.camera.RadioRes1008x760
            text: "1008×760"
        }
        Segment {
            widget: root.camera.RadioRes504x380
            text: "504×380"
        }
    }
    StepperRow {
        text: qsTr("图像质量")
        range: root.camera.ValueRangeImageQuality
    }
    StepperRow {
        text: qsTr("保存间隔")
        range: root.camera.ValueRangeSaveInterval
    }
    StepperRow {
        text: qsTr("移动距离")
        range: root.camera.ValueRangeDistanceMoved
    }
    StepperRow {
        text: qsTr("旋转角度")
        range: root.camera.ValueRangeAngleRotated
    }
}
