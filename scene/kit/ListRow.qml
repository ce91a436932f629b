import QtQuick
import Quorvel

/// A row of a RecyclingList. It holds a cell while it is in view; `cell` is null otherwise, so reach into it with ?.
Item {
    id: root

    required property int index
    readonly property Scheme colors: Theme.of(root)
    property ListWidget list: (ListView.view as RecyclingList)?.widget ?? null
    property Widget cell
    property bool pooled: false
    readonly property int shownIndex: pooled || !list ? -1 : index

    function showCell() {
        list?.releaseCell(cell);
        cell = list?.acquireCell(shownIndex) ?? null;
    }

    width: ListView.view?.width ?? 0
    implicitHeight: Theme.rowHeight
    visible: cell !== null
    Accessible.role: Accessible.ListItem
    onShownIndexChanged: showCell()
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
    Component.onCompleted: showCell()
    Component.onDestruction: list?.releaseCell(cell)
}
