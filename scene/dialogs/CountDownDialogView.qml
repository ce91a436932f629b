pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

DialogWindow {
    id: root

    required property CountDownDialog dialog

    widget: dialog.window
    iconName: "warning"
    tint: colors.warning

    RowLayout {
        spacing: Theme.padding

        Badge {
            visible: root.title === ""
            size: Theme.touch
            iconName: root.iconName
            tint: root.tint
        }
        Label {
            Layout.fillWidth: true
            widget: root.dialog.TextMessage
            font: Theme.headingFont
        }
    }
}
