pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

DialogWindow {
    id: root

    required property ProjSelectPanel picker

    widget: picker.window
    title: qsTr("选择项目")
    iconName: "folder"
    dialogWidth: Theme.wideDialogWidth
    bodyHeight: 5 * Theme.rowHeight

    buttons: DialogButtons {
        // One shows at a time and, as in the album, names the order in force rather than the one that it leads to.
        Button {
            widget: root.picker.btnAsc
            iconName: "sort-descending"
            text: qsTr("最新在前")
        }
        Button {
            widget: root.picker.btnDesc
            iconName: "sort-ascending"
            text: qsTr("最早在前")
        }
        Button {
            widget: root.picker.btnNo
            text: qsTr("取消")
        }
        PrimaryButton {
            widget: root.picker.btnYes
            text: qsTr("确定")
        }
    }

    Item {
        Spinner {
            anchors.centerIn: parent
            widget: root.picker.loading
            size: Theme.largeIcon
        }
        RecyclingList {
            anchors.fill: parent
            widget: root.picker.container
            visible: !root.picker.loading.visible
            spacing: Theme.smallGap + 2
            emptyTitle: qsTr("暂无可选项目")
            emptyNote: qsTr("设备上没有项目，或未能读取项目列表")

            delegate: ListRow {
                id: row

                readonly property ProjSelectItem item: cell as ProjSelectItem

                implicitHeight: Math.max(Theme.rowHeight, choice.implicitHeight)

                Checkable {
                    id: choice
                    anchors.fill: parent
                    widget: row.item?.tgl ?? null
                    label: row.item?.text_projName ?? null
                    horizontalPadding: Theme.padding
                    verticalPadding: Theme.smallGap

                    background: ControlGround {
                        control: choice
                        color: Theme.readoutGround
                        border.color: choice.checked ? colors.accent : colors.divider
                        border.width: choice.checked ? 2 : 1
                    }
                    contentItem: RowLayout {
                        spacing: Theme.gap

                        Label {
                            Layout.fillWidth: true
                            widget: choice.label
                        }
                        Icon {
                            opacity: choice.checked ? 1 : 0
                            name: "check"
                            tint: colors.accent
                        }
                    }
                }
            }
        }
    }
}
