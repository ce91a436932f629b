import QtQuick
import QtQuick.Layouts
import Quorvel

/// The list, or why it is empty.
Item {
    id: root

    required property Album album
    readonly property AlbumList list: album.panel.list
    readonly property bool onPhone: album.tabLocal.isOn
    readonly property bool unavailable: list.unavailable.visible
    readonly property Scheme colors: Theme.of(root)

    RowLayout {
        id: incomplete
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.list.incomplete.visible
        spacing: Theme.gap

        Icon {
            size: Theme.smallIcon
            name: "warning"
            tint: root.colors.warning
        }
        Label {
            Layout.fillWidth: true
            widget: root.list.incomplete
            font: Theme.captionFont
        }
    }
    RecyclingList {
        id: rows
        anchors.top: incomplete.visible ? incomplete.bottom : parent.top
        anchors.topMargin: incomplete.visible ? Theme.smallGap : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        widget: root.list.view
        visible: !spinner.visible
        // A row that is made ahead of time would ask the scanner for its picture.
        cacheBuffer: 0
        emptyIcon: root.unavailable ? "link-off" : (root.onPhone ? "smartphone" : "scanner")
        emptyTitle: root.unavailable ? qsTr("无法读取项目列表") : qsTr("暂无项目")
        emptyNote: {
            if (root.unavailable)
                return qsTr("请检查与扫描仪的连接，然后刷新。");
            return root.onPhone ? qsTr("从扫描仪下载的项目会显示在这里。") : qsTr("完成的扫描会显示在这里。");
        }

        delegate: AlbumRow {
        }
    }
    Spinner {
        id: spinner
        anchors.centerIn: parent
        widget: root.list.waiting
        size: Theme.largeIcon
    }
    Connections {
        target: root.album.toggleOldestFirst

        function onIsOnChanged() {
            rows.positionViewAtBeginning();
        }
    }
    Connections {
        target: root.album.tabLocal

        function onIsOnChanged() {
            rows.positionViewAtBeginning();
        }
    }
}
