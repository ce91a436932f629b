pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

SidePanel {
    id: root

    required property ScanSettings settings
    readonly property CameraSettings camera: settings.panel.camera
    readonly property bool manualCapture: camera.BtnCamSetting.visible

    widget: settings.panel.CamSettingPanel
    title: qsTr("相机设置")
    fromLeft: true
    dims: false

    LockablePage {
        group: root.settings.panel.CanvasGroupCamSettingPanel

        buttons: PrimaryButton {
            widget: root.manualCapture ? root.settings.btnCameraSync : root.settings.btnCaptureModeSync
            iconName: "refresh"
            text: qsTr("同步")
        }

        FormSection {
            widget: root.settings.panel.CanvasGroupCamSettingPanel

            CaptureModeSection {
                camera: root.camera
            }
            ManualCaptureSection {
                visible: root.manualCapture
                camera: root.camera
            }
        }
    }
}
