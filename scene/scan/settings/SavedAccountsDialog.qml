pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

DialogWindow {
    id: root

    required property NtripAccountManager manager

    widget: manager.NtripAccountListDialog
    title: qsTr("已存账号")
    iconName: "user"
    dialogWidth: Theme.wideDialogWidth
    closable: true
    // Fixed, so that the dialog stays where it is while rows are deleted.
    bodyHeight: 3.5 * (Theme.rowHeight + 2 * Theme.gap)

    RecyclingList {
        widget: root.manager.list
        emptyIcon: "user"
        emptyTitle: qsTr("暂无已存账号")
        emptyNote: qsTr("同步过的账号会保存在这里")

        delegate: SavedAccountRow {
        }
    }
}
