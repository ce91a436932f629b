import QtQuick
import QtQuick.Layouts
import Quorvel

/// The ways on from the home screen, under the right thumb.
ColumnLayout {
    id: root

    required property Home home
    readonly property Updates updates: home.panel.updates

    spacing: Theme.compact ? Theme.gap + 2 : Theme.padding

    component Tile: ActionRow {
        horizontalPadding: Theme.compact ? 12 : 24
        verticalPadding: Theme.compact ? 10 : 26
        radius: Theme.cardRadius
        fill: colors.card
        stroke: colors.divider
        captionFont: Theme.headingFont
    }

    ScanTile {
        Layout.fillWidth: true
        Layout.fillHeight: true
        connection: root.home.panel.connection
    }
    Tile {
        widget: root.home.BtnAlbum
        iconName: "album"
        text: qsTr("相册")
        note: qsTr("查看和管理项目")
    }
    Tile {
        objectName: "updates"
        followed: root.updates.UpgradeDialog
        iconName: "update"
        text: qsTr("版本与更新")
        marked: root.updates.ImageRedDot.visible
        note: marked ? qsTr("有可用更新") : root.updates.app.TextLocalAppVersion.plain
        onClicked: root.home.UpdatesPanel.open()
    }
}
