import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quorvel

/// A column that scrolls when it is too tall. Its children are laid out by a ColumnLayout.
Flickable {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing
    property real horizontalPadding: Theme.padding
    property real verticalPadding: 0

    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * verticalPadding
    interactive: contentHeight > height + 1
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    T.ScrollIndicator.vertical: ScrollMark {
    }

    ColumnLayout {
        id: column
        parent: root.contentItem
        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        spacing: Theme.gap
    }
}
