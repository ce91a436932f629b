import QtQuick
import QtQuick.Layouts
import Quorvel

/// An input under its caption.
ColumnLayout {
    id: root

    property string caption
    property InputWidget input
    property alias masked: field.masked
    property int hints: Qt.ImhNone

    Layout.preferredWidth: 1
    spacing: 2

    Label {
        Layout.fillWidth: true
        text: root.caption
        font: Theme.strongCaptionFont
        tint: colors.secondaryText
    }
    Input {
        id: field
        Layout.fillWidth: true
        widget: root.input
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | root.hints
        Accessible.name: root.caption
    }
}
