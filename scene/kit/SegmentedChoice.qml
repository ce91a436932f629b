import QtQuick
import QtQuick.Layouts
import Quorvel

/// A few Segments side by side, of which one is chosen. Also serves as a row of tabs.
Card {
    default property alias segments: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    radius: Theme.radius
    color: colors.field

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
