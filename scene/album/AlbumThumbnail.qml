import QtQuick
import Quorvel

/// A project's picture, or its placeholder.
Item {
    id: root

    property ImageWidget picture

    /// The colour of what lies around it.
    property color surround
    readonly property Scheme colors: Theme.of(root)
    readonly property bool recording: picture?.sprite === "record"

    Rectangle {
        anchors.fill: parent
        visible: !(root.picture?.hasTexture ?? false)
        radius: Theme.radius - 2
        color: root.recording ? root.colors.dangerTint : root.colors.field

        Icon {
            anchors.centerIn: parent
            widget: root.picture
            tint: root.recording ? colors.danger : colors.outline
        }
    }
    TextureView {
        anchors.fill: parent
        widget: root.picture
        crop: true
    }
    // Rounds the picture's corners by painting over them, which costs far less than a mask.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        radius: Theme.radius - 2 + border.width
        color: Theme.clear
        border.width: Theme.smallGap
        border.color: root.surround
    }
}
