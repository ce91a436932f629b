import QtQuick
import Quorvel

Item {
    id: root

    required property ScanSettings settings
    required property View3D view

    anchors.fill: parent

    RtkPanel {
        settings: root.settings
    }
    RtkAccountDialog {
        settings: root.settings
    }
    SavedAccountsDialog {
        manager: root.settings.accounts
    }
    CameraPanel {
        settings: root.settings
    }
    DisplayPanel {
        settings: root.settings
        view: root.view
    }
}
