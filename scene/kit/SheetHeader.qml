import QtQuick
import QtQuick.Layouts
import Quorvel

/// The title line of a dialog or a side panel.
Item {
    id: root

    property string title
    property string iconName
    property color tint: Theme.of(root).accent
    property bool closable: false
    property real padding: Theme.padding

    signal closeClicked

    implicitHeight: Math.max(Theme.touch, row.implicitHeight) + Theme.gap

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: root.padding
        width: root.width - x - (root.closable ? Theme.gap : x)
        spacing: Theme.gap + 2

        Badge {
            visible: root.iconName !== ""
            iconName: root.iconName
            tint: root.tint
        }
        Label {
            Layout.fillWidth: true
            text: root.title
            font: Theme.titleFont
            Accessible.role: Accessible.Heading
        }
        IconButton {
            objectName: "close"
            visible: root.closable
            iconName: "close"
            text: qsTr("关闭")
            tint: colors.secondaryText
            onClicked: root.closeClicked()
        }
    }
}
