import QtQuick
import Quorvel

/// Fills the window with its three layers: the screens, which are its children, then dialogs, then toasts.
Item {
    id: root

    default property alias screens: screenLayer.data

    /// Dialogs take the look of the screen that they open over.
    property bool dark: false
    readonly property Scheme surface: dark ? Theme.dark : Theme.light

    anchors.fill: parent

    children: [
        Item {
            id: screenLayer
            objectName: "screens"
            anchors.fill: parent
        },
        Item {
            id: dialogLayer
            anchors.fill: parent
        },
        Column {
            id: toastLayer

            readonly property Scheme surface: Theme.dark

            // Clear of the headers' controls and the scan screen's status line.
            y: Theme.headerHeight + Theme.smallGap
            width: parent.width
            spacing: Theme.gap
        }
    ]
    resources: [
        Binding {
            target: Theme
            property: "compact"
            value: root.height > 0 && (root.height < 600 || root.width < 1000)
        },
        Binding {
            target: Stage
            property: "dialogs"
            value: dialogLayer
        },
        Binding {
            target: Stage
            property: "toasts"
            value: toastLayer
        }
    ]
}
