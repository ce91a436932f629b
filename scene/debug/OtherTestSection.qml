import QtQuick
import QtQuick.Layouts
import Quorvel

FormSection {
    id: root

    required property TestPanels panels

    Switch {
        Layout.fillWidth: true
        widget: root.panels.other._tgl_scanResume
        text: qsTr("启用续扫")
    }
}
