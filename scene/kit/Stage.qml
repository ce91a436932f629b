pragma Singleton
import QtQuick

/// Where dialogs and toasts are shown, wherever they are declared. The window provides the layers.
QtObject {
    property Item dialogs
    property Item toasts

    /// The z of the window that opened last.
    property int top: 0
}
