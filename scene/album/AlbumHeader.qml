import QtQuick
import Quorvel

ScreenHeader {
    id: root

    required property Album album

    title: qsTr("相册")
    backWidget: album.btnExit

    SegmentedChoice {
        Segment {
            widget: root.album.tabDevice
            iconName: "scanner"
            text: qsTr("扫描仪")
        }
        Segment {
            widget: root.album.tabLocal
            iconName: "smartphone"
            text: qsTr("手机")
        }
    }
    Button {
        readonly property bool oldestFirst: root.album.toggleOldestFirst.isOn

        objectName: "order"
        iconName: oldestFirst ? "sort-ascending" : "sort-descending"
        text: oldestFirst ? qsTr("最早在前") : qsTr("最新在前")
        fill: colors.card
        onClicked: root.album.toggleOldestFirst.tap()
    }
    IconButton {
        widget: root.album.btnRefresh
        iconName: "refresh"
        iconSize: Theme.icon - 4
        text: qsTr("刷新")
        fill: colors.card
        stroke: colors.divider
    }
}
