pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

DialogWindow {
    id: root

    required property ProgressDialog dialog

    widget: dialog.window
    title: dialog.TextTitle.plain
    iconName: dialog.failed ? "warning" : "clock"
    tint: dialog.failed ? colors.danger : colors.accent
    showsButtons: dialog.BtnExit.visible

    buttons: DialogButtons {
        PrimaryButton {
            widget: root.dialog.BtnExit
            text: qsTr("关闭")
        }
    }

    // Not a layout: one whose texts change in every frame runs into Qt's guard against polish loops.
    Column {
        id: body
        spacing: Theme.gap

        Item {
            width: body.width
            height: Math.max(heading.height, outcome.height)

            Label {
                id: heading
                anchors.verticalCenter: parent.verticalCenter
                width: body.width - outcome.width - Theme.padding
                widget: root.dialog.TextProgressTitle
            }
            Label {
                id: outcome
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                widget: root.dialog.TextProgress
                font: Theme.headingFont
                tint: root.tint
            }
        }
        ProgressBar {
            width: body.width
            widget: root.dialog.SliderProgress
            tint: root.tint
        }
        Label {
            width: body.width
            widget: root.dialog.TextNote
            visible: text !== "" && !root.dialog.failed
            tint: colors.secondaryText
        }
    }
}
