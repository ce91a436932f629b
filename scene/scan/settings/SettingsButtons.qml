import QtQuick
import Quorvel

/// The buttons on the rim that open the settings panels.
Row {
    id: root

    required property ScanSettings settings
    readonly property CameraSettings camera: settings.panel.camera

    CaptionButton {
        widget: root.settings.btnRtkSettings
        iconName: "satellite"
        text: qsTr("RTK")
        radius: Theme.cardRadius
    }
    CaptionButton {
        widget: root.camera.BtnCamSetting.visible ? root.camera.BtnCamSetting : root.settings.btnCaptureSettings
        iconName: "camera"
        text: qsTr("相机")
        radius: Theme.cardRadius
    }
    CaptionButton {
        widget: root.settings.btnDisplay
        iconName: "sliders"
        text: qsTr("显示")
        radius: Theme.cardRadius
    }
}
