import QtQuick
import Quorvel

/// Parts the items of a RimPlate.
Rectangle {
    implicitWidth: 1
    implicitHeight: Theme.icon
    color: Theme.dark.divider
}
