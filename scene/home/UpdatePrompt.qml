pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// Offers one update.
DialogWindow {
    id: root

    property TextWidget version
    property TextWidget notes
    property ToggleWidget ignore
    property ButtonWidget yes
    property string yesText

    buttons: DialogButtons {
        Button {
            objectName: "later"
            text: qsTr("稍后")
            onClicked: root.widget.close()
        }
        PrimaryButton {
            widget: root.yes
            text: root.yesText
        }
    }

    ColumnLayout {
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: root.version.plain.replace("\r", "")
            font: root.notes ? Theme.strongFont : Theme.bodyFont
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.notes?.plain.trim() ?? ""
            tint: colors.secondaryText
        }
        CheckBox {
            Layout.fillWidth: true
            visible: widget !== null
            widget: root.ignore
            text: qsTr("不再提示此版本")
        }
    }
}
