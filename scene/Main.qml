import QtQuick
import Quorvel

Window {
    id: root

    required property AppScene app

    width: 1280
    height: 720
    minimumWidth: 844
    minimumHeight: 390
    visible: true
    title: "Quorvel"
    color: frame.surface.background

    Frame {
        id: frame
        dark: root.app.windows.recordReplay.isOn

        // From the bottom up: 3D view, scan and replay controls, home, health, album, debug, shared dialogs.
        View3DScreen {
            view: root.app.view3d
        }
        ScanScreen {
            scan: root.app.scan
            settings: root.app.scanSettings
            view: root.app.view3d
        }
        ReplayScreen {
            replay: root.app.album.replay
            view: root.app.view3d
        }
        HomeView {
            home: root.app.home
            window: root.app.windows.home
        }
        HealthScreens {
            health: root.app.health
        }
        AlbumScreen {
            album: root.app.album
        }
        DebugScreen {
            app: root.app
        }
        MountPointWindow {
            manager: root.app.rtk.mountPointManager
        }
        WatchdogView {
            watchdog: root.app.watchdog
        }
        SharedDialogsView {
            dialogs: root.app.dialogs
        }
    }
}
