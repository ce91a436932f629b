import QtQuick
import QtQuick.Layouts
import Quorvel

Rectangle {
    id: root

    Layout.fillWidth: true
    implicitWidth: 1
    implicitHeight: 1
    color: Theme.of(root).divider
}
