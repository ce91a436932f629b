import QtQuick
import QtQuick.Layouts
import Quorvel

ListRow {
    id: root

    readonly property MountPointCell mountPoint: cell as MountPointCell

    implicitHeight: Theme.touch

    Pressable {
        anchors.fill: parent
        widget: root.mountPoint?.BtnApply ?? null
        text: root.mountPoint?.TextIndex.plain ?? ""
        horizontalPadding: Theme.padding
        fill: colors.field

        contentItem: RowLayout {
            Label {
                Layout.fillWidth: true
                widget: root.mountPoint?.TextIndex ?? null
                elides: true
            }
            Icon {
                name: "chevron-right"
                tint: colors.secondaryText
            }
        }
    }
}
