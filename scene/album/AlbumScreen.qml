pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// The projects on the left, what can be done with them under the right thumb, and the free space below.
ScreenWindow {
    id: root

    required property Album album

    widget: album.window

    ColumnLayout {
        spacing: 0

        AlbumHeader {
            album: root.album
        }
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.smallGap
            spacing: Theme.padding

            AlbumProjects {
                Layout.fillWidth: true
                Layout.fillHeight: true
                album: root.album
            }
            AlbumActions {
                Layout.fillHeight: true
                album: root.album
            }
        }
        AlbumFooter {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            album: root.album
        }
        AlbumDialogs {
            album: root.album
        }
    }
}
