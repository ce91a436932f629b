import QtQuick
import QtQuick.Layouts
import Quorvel

/// One choice of a SegmentedChoice: a caption, an icon, or both.
Checkable {
    id: root

    property bool showsText: true
    readonly property color tint: checked ? colors.textOnFill : colors.text
    readonly property real iconRoom: iconName ? glyph.size + (showsText ? spacing : 0) : 0

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumWidth: Math.max(Theme.touch, 2 * horizontalPadding + iconRoom + (showsText ? Math.ceil(longestWord.advanceWidth) : 0))
    horizontalPadding: Theme.gap + 4
    verticalPadding: Theme.smallGap
    spacing: Theme.gap - 2
    Accessible.role: Accessible.RadioButton

    background: Item {
        ControlGround {
            anchors.fill: parent
            anchors.margins: 3
            control: root
            radius: Theme.radius - 3
            color: root.checked ? root.colors.accentFill : Theme.clear
        }
    }
    contentItem: Item {
        implicitWidth: root.iconRoom + (root.showsText ? widest.advanceWidth + 1 : 0)
        implicitHeight: root.showsText ? caption.implicitHeight : 0

        // Measured bold, so that choosing moves nothing.
        TextMetrics {
            id: widest
            text: root.text
            font: Theme.strongFont
        }
        TextMetrics {
            id: longestWord
            text: root.text.split(" ").sort((one, other) => other.length - one.length)[0]
            font: Theme.strongCaptionFont
        }
        Row {
            anchors.centerIn: parent
            spacing: root.spacing

            Icon {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                size: root.showsText ? Theme.icon - 4 : Theme.icon
                name: root.iconName
                tint: root.tint
            }
            Label {
                id: caption
                width: Math.min(Math.ceil(widest.advanceWidth) + 1, root.availableWidth - root.iconRoom)
                visible: root.showsText
                text: root.text
                font: root.checked ? Theme.strongFont : Theme.bodyFont
                tint: root.tint
                shrinks: true
                minimumPixelSize: Theme.captionFont.pixelSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
