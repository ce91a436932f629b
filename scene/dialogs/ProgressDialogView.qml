pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

DialogWindow {
    id: root

    required property ProgressDialog dialog

    widget: dialog.window
    title: dialog.TextTitle.plain
    showsButtons: dialog.BtnExit.visible

    buttons: DialogButtons {
        PrimaryButton {
            widget: root.dialog.BtnExit
            text: qsTr("关闭")
        }
    }

    ColumnLayout {
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding

            Label {
                Layout.fillWidth: true
                widget: root.dialog.TextProgressTitle
            }
            Label {
                Layout.alignment: Qt.AlignBottom
                widget: root.dialog.TextProgress
                font: Theme.headingFont
                tint: colors.accent
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            widget: root.dialog.SliderProgress
        }
        Label {
            Layout.fillWidth: true
            widget: root.dialog.TextNote
            visible: text !== ""
            tint: colors.secondaryText
        }
    }
}
