pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

/// The caster's mount points, of which a tap picks one.
DialogWindow {
    id: root

    required property MountPointManager manager

    widget: manager.MountPointListDialog
    title: qsTr("选择挂载点")
    iconName: "antenna"
    closable: true
    bodyHeight: Math.min(Math.max(manager.list.count, 3), 7.5) * (Theme.touch + Theme.gap) - Theme.gap

    RecyclingList {
        widget: root.manager.list
        emptyIcon: "antenna"
        emptyTitle: qsTr("暂无挂载点")

        delegate: MountPointRow {
        }
    }
}
