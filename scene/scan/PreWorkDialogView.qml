pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

InputDialogView {
    id: root

    required property ProjectPreWorkDialog preWork

    dialog: preWork
    title: qsTr("新建项目")

    extra: ColumnLayout {
        visible: root.preWork.part_continueScan.visible
        spacing: 0

        Switch {
            Layout.fillWidth: true
            widget: root.preWork.tgl_continueScan
            text: qsTr("断点续扫")
        }
        Pressable {
            Layout.fillWidth: true
            widget: root.preWork.btn_selectProject
            text: qsTr("选择项目")
            horizontalPadding: Theme.padding
            fill: colors.field
            stroke: colors.outline

            contentItem: RowLayout {
                spacing: Theme.gap

                Icon {
                    name: "folder"
                    size: Theme.icon - 4
                    tint: colors.accent
                }
                Label {
                    Layout.fillWidth: true
                    visible: root.preWork.tipGo.visible
                    text: qsTr("请选择要续扫的项目")
                    tint: colors.accent
                }
                Label {
                    Layout.fillWidth: true
                    widget: root.preWork.text_ctnScanProjName
                    visible: text !== ""
                    elides: true
                }
                Icon {
                    name: "chevron-right"
                    size: Theme.smallIcon
                    tint: colors.secondaryText
                }
            }
        }
    }

    buttons: DialogButtons {
        Button {
            widget: root.preWork.BtnNo
            text: qsTr("取消")
        }
        PrimaryButton {
            id: confirm
            widget: root.preWork.BtnYes
            text: qsTr("确定")
            // Darkened so that the caption reads on it.
            emphasis: Qt.darker(root.preWork.BtnYes.color, 1.2)

            Spinner {
                anchors.right: confirm.right
                anchors.rightMargin: Theme.padding
                anchors.verticalCenter: confirm.verticalCenter
                widget: root.preWork.checking
                size: Theme.smallIcon
                tint: confirm.tint
            }
        }
    }
}
