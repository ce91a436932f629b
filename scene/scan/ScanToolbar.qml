import QtQuick
import Quorvel

/// The buttons that open the album and the settings panels.
RimPlate {
    id: root

    required property Scan scan
    required property ScanSettings settings

    CaptionButton {
        widget: root.scan.btnAlbum
        iconName: "album"
        text: qsTr("相册")
        radius: Theme.cardRadius
    }
    SettingsButtons {
        settings: root.settings
    }
}
