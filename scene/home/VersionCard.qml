import QtQuick
import QtQuick.Layouts
import Quorvel

/// The version lines of one piece of software. Its children, the buttons, stand beside them.
Card {
    id: root

    default property alias buttons: buttonColumn.data
    property string title
    property string iconName
    property list<TextWidget> lines

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * Theme.padding

    RowLayout {
        id: row
        parent: root
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * Theme.padding
        spacing: Theme.gap + 2

        Badge {
            Layout.alignment: Qt.AlignTop
            iconName: root.iconName
        }
        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: root.title
                font: Theme.headingFont
            }
            Repeater {
                model: root.lines

                Label {
                    required property TextWidget modelData

                    Layout.fillWidth: true
                    widget: modelData
                    tint: colors.secondaryText
                }
            }
        }
        ColumnLayout {
            id: buttonColumn
            Layout.fillWidth: false
            spacing: Theme.gap
        }
    }
}
