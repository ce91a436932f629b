import QtQuick
import QtQuick.Templates as T
import Quorvel

/// Stays in view for as long as there is more to scroll to.
T.ScrollIndicator {
    id: root

    implicitWidth: 8
    padding: 2
    topPadding: Theme.gap
    bottomPadding: Theme.gap
    minimumSize: 0.1
    visible: size < 0.999

    contentItem: Rectangle {
        radius: 2
        color: Theme.of(root).outline
        opacity: 0.6
    }
}
