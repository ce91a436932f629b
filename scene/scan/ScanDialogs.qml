pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

/// The dialogs on the way from the record button to the job report.
Item {
    id: root

    required property RecordPanel panel

    PreWorkDialogView {
        preWork: root.panel.projectPreWorkDialog
    }
    ProjectPickerView {
        picker: root.panel.projectPreWorkDialog.panel_projSelect
    }
    InputDialogView {
        dialog: root.panel.projectNameDialog
        dialogHeight: root.panel.camera.ProjectNameDialogPanel.height
        title: qsTr("新建项目")
    }
    ConfirmationDialogView {
        dialog: root.panel.RemindPlacementDialog
        title: qsTr("放置设备")
        iconName: "scanner"

        extra: Label {
            text: qsTr("请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。")
        }
    }
    ConfirmationDialogView {
        dialog: root.panel.DialogOnlyYes
        title: dialog.TextTitle.plain || qsTr("扫描警告")
        iconName: "warning"
        tint: colors.warning
    }
    ConfirmationDialogView {
        dialog: root.panel.RemindStopByHandDialog
        iconName: "warning"
        tint: colors.danger
    }
    ConfirmationDialogView {
        dialog: root.panel.scanResumerDialog
        iconName: dialog.BtnYes.visible ? "warning" : "success"
        tint: dialog.BtnYes.visible ? colors.warning : colors.success
    }
    ConfirmationDialogView {
        dialog: root.panel.RemindRecordSaveFinishDialog
        title: qsTr("保存完成")
        iconName: "success"
        tint: colors.success

        extra: Label {
            text: qsTr("项目已保存到设备。")
        }
    }
    JobReportView {
        report: root.panel.jobReportPanel
    }
}
