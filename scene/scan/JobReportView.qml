pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

DialogWindow {
    id: root

    required property JobReportPanel report

    widget: report.window
    title: qsTr("作业报告")
    iconName: "report"
    dialogWidth: Theme.wideDialogWidth + 2 * Theme.touch
    closable: true
    closeWidget: report.btn_back

    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        ReportTile {
            Layout.columnSpan: 3
            iconName: "folder"
            line: root.report.text_projectName
            note: root.report.text_coninueScan
        }
        ReportTile {
            iconName: "play"
            line: root.report.text_startTime
        }
        ReportTile {
            iconName: "clock"
            line: root.report.text_jobDuration
        }
        ReportTile {
            iconName: "route"
            line: root.report.text_jobDistance
        }
        ReportTile {
            iconName: "storage"
            line: root.report.text_projectSize
        }
        ReportTile {
            iconName: "image"
            line: root.report.text_textureCount
        }
        ReportTile {
            iconName: "satellite"
            line: root.report.text_fixResultRadius
        }
    }
}
