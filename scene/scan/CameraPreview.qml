import QtQuick
import Quorvel

/// One camera's picture, and its name until there is one.
Card {
    id: root

    required property ImageWidget picture
    property string caption

    width: Theme.compact ? 100 : 184
    height: width * 3 / 4
    radius: Theme.smallGap + 2
    Accessible.role: Accessible.Graphic
    Accessible.name: caption

    TextureView {
        anchors.fill: parent
        anchors.margins: 2
        widget: root.picture
    }
    Column {
        anchors.centerIn: parent
        width: root.width - Theme.gap
        visible: !root.picture.hasTexture
        spacing: Theme.smallGap

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "video"
            tint: colors.outline
        }
        Label {
            width: parent.width
            text: root.caption
            font: Theme.captionFont
            tint: colors.secondaryText
            horizontalAlignment: Text.AlignHCenter
            shrinks: true
        }
    }
}
