import QtQuick
import Quorvel

/// The 3D view, edge to edge. The scan and the replay lay their controls over it.
WindowView {
    id: root

    required property View3D view
    readonly property Scheme surface: Theme.dark

    widget: view.window

    SceneView {
        id: scene
        anchors.fill: parent
        camera: root.view.camera
    }
    TouchArea {
        anchors.fill: parent
        input: root.view.touchInput
    }
    EmptyState {
        anchors.centerIn: parent
        width: parent.width / 2
        visible: scene.unsupported
        iconName: "cube"
        title: qsTr("无法显示三维视图")
        note: qsTr("此设备不支持 OpenGL ES 3.1。扫描不受影响。")
    }
}
