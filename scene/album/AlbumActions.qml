import QtQuick
import QtQuick.Layouts
import Quorvel

/// What can be done with the marked projects.
Card {
    id: root

    required property Album album
    readonly property AlbumPanel panel: album.panel

    implicitWidth: Theme.compact ? 220 : 290

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gap + 2 : Theme.padding
        spacing: Theme.compact ? Theme.gap - 2 : Theme.gap

        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.compact ? 0 : Theme.smallGap
            widget: root.album.textSelection
            font: Theme.compact ? Theme.captionFont : Theme.bodyFont
            tint: colors.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            Layout.fillWidth: true
            widget: root.panel.BtnReplay
            iconName: "play"
            text: qsTr("回放")
        }
        Button {
            Layout.fillWidth: true
            widget: root.panel.BtnDownload
            iconName: "download"
            text: qsTr("下载")
        }
        Button {
            Layout.fillWidth: true
            widget: root.panel.BtnRename
            iconName: "rename"
            text: qsTr("重命名")
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !Theme.compact

            Label {
                y: Theme.gap
                width: parent.width
                visible: root.album.tabDevice.isOn
                text: qsTr("请先下载项目，再回放其点云。")
                font: Theme.captionFont
                tint: colors.secondaryText
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Button {
            Layout.fillWidth: true
            widget: root.panel.BtnDelete
            iconName: "delete"
            text: qsTr("删除")
            tint: dimmed ? colors.text : colors.danger
        }
    }
}
