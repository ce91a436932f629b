import QtQuick
import QtQuick.Layouts
import Quorvel

/// A back button and a title. Its children line up at the far end.
Item {
    id: root

    default property alias actions: row.data
    property string title: titleWidget?.plain ?? ""
    property TextWidget titleWidget
    property alias backWidget: back.widget
    property alias backIconName: back.iconName

    signal backClicked

    Layout.fillWidth: true
    implicitHeight: Theme.headerHeight

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.margin - (Theme.touch - Theme.icon) / 2
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        IconButton {
            id: back
            objectName: "back"
            iconName: "back"
            text: qsTr("返回")
            onClicked: root.backClicked()
        }
        Label {
            Layout.fillWidth: true
            text: root.title
            font: Theme.titleFont
            shrinks: true
            Accessible.role: Accessible.Heading
        }
    }
}
