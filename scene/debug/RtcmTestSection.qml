import QtQuick
import QtQuick.Layouts
import Quorvel

/// Overrides the source of corrections, and feeds either end of their road with test data.
FormSection {
    id: root

    required property TestPanels panels

    title: qsTr("RTCM数据源")

    SegmentedChoice {
        Layout.fillWidth: true

        Segment {
            widget: root.panels.rtcmOverride.RadioRtcmSourceDefault
            text: qsTr("跟随设备")
        }
        Segment {
            widget: root.panels.rtcmOverride.RadioRtcmSourceIllegal
            text: qsTr("禁用区域")
        }
        Segment {
            widget: root.panels.rtcmOverride.RadioRtcmSourceInternal
            text: qsTr("设备网络")
        }
        Segment {
            widget: root.panels.rtcmOverride.RadioRtcmSourceExternal
            text: qsTr("手机网络")
        }
    }
    Switch {
        Layout.fillWidth: true
        widget: root.panels.fakeGga
        text: qsTr("发送模拟GGA")
    }
    Button {
        Layout.fillWidth: true
        widget: root.panels.fakeRtcm
        text: qsTr("发送模拟RTCM")
    }
}
