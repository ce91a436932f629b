import QtQuick
import QtQuick.Layouts
import Quorvel

/// Something that the operator waits through, in the middle of the scan screen. It is not modal: the record button
/// must be able to stop a scan at any moment.
Card {
    id: root

    property alias icon: icon
    property alias heading: heading
    property alias note: note.text

    anchors.centerIn: parent
    anchors.verticalCenterOffset: -Theme.touch / 2
    width: Theme.compact ? 390 : 500
    height: row.implicitHeight + 2 * Theme.padding
    color: colors.sheet
    Accessible.role: Accessible.AlertMessage

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding

        Icon {
            id: icon
            size: Theme.largeIcon
            tint: root.colors.accent
        }
        ColumnLayout {
            spacing: 2

            Label {
                id: heading
                Layout.fillWidth: true
                font: Theme.headingFont
            }
            Label {
                id: note
                Layout.fillWidth: true
                visible: text !== ""
                tint: root.colors.secondaryText
            }
        }
    }
}
