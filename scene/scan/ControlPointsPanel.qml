pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

Item {
    id: root

    required property ControlPoints points
    readonly property CtrlPointManager manager: points.manager

    anchors.fill: parent

    SidePanel {
        widget: root.points.window
        title: qsTr("控制点")
        panelWidth: Theme.panelWidth - 2 * Theme.touch
        dims: false

        Item {
            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.padding
                anchors.rightMargin: Theme.padding
                anchors.bottomMargin: Theme.padding - Theme.gap
                spacing: Theme.gap

                RecyclingList {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    widget: root.manager.list
                    emptyIcon: "control-point"
                    emptyTitle: qsTr("暂无控制点")
                    emptyNote: qsTr("将设备立于标志点上，然后添加控制点")

                    delegate: ControlPointRow {
                    }
                }
                PrimaryButton {
                    Layout.fillWidth: true
                    widget: root.points.btnAdd
                    iconName: "plus"
                    text: qsTr("添加控制点")
                }
            }
        }
    }
    DialogWindow {
        widget: root.manager.CtrlPointInsertDialog
        title: qsTr("添加控制点")
        iconName: "control-point"

        buttons: DialogButtons {
            Button {
                text: qsTr("取消")
                onClicked: root.manager.CtrlPointInsertDialog.close()
            }
            PrimaryButton {
                widget: root.points.btnConfirmInsert
                text: qsTr("确定")
            }
        }

        FormRow {
            text: qsTr("控制点名称")
            note: qsTr("采集过程中请保持设备静止")

            Stepper {
                range: root.manager.ValueRangeCtrlPointInsertDialog
                name: qsTr("控制点名称")
            }
        }
    }
    DialogWindow {
        widget: root.manager.CtrlPointDeleteDialog
        title: qsTr("删除控制点")
        iconName: "warning"
        tint: colors.danger

        buttons: DialogButtons {
            Button {
                text: qsTr("取消")
                onClicked: root.manager.CtrlPointDeleteDialog.close()
            }
            DestructiveButton {
                widget: root.manager.BtnYesCtrlPointDeleteDialog
                text: qsTr("删除")
            }
        }

        Label {
            widget: root.manager.TextNoteCtrlPointDeleteDialog
        }
    }
    ProgressDialogView {
        dialog: root.manager.progressDialog
        iconName: "control-point"
    }
}
