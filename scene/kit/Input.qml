import QtQuick
import QtQuick.Templates as T
import Quorvel

/// One line of text. Without a widget, use `text` and handle `textEdited` and `editingFinished`.
T.TextField {
    id: root

    property InputWidget widget
    readonly property Scheme colors: Theme.of(root)
    property bool masked: false

    /// Outlined as faulty. Say why in a label.
    property bool invalid: false

    function reportEdit() {
        const charactersAfterCursor = text.length - cursorPosition;
        widget.edit(text);
        if (text === widget.text)
            return;
        text = Qt.binding(() => root.widget?.text ?? "");
        cursorPosition = text.length - charactersAfterCursor;
    }

    implicitWidth: 4 * Theme.touch
    implicitHeight: Theme.touch
    visible: widget?.visible ?? true
    enabled: widget?.interactable ?? true
    opacity: (widget?.opacity ?? 1) * (enabled || !(parent?.enabled ?? true) ? 1 : Theme.disabledOpacity)
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    text: widget?.text ?? ""
    font: Theme.bodyFont
    color: colors.text
    selectionColor: colors.accentFill
    selectedTextColor: colors.textOnFill
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    echoMode: masked ? TextInput.Password : TextInput.Normal
    passwordMaskDelay: 0
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    Accessible.name: placeholderText
    onTextEdited: {
        if (widget)
            reportEdit();
    }
    onAccepted: focus = false
    onActiveFocusChanged: {
        if (!activeFocus)
            widget?.endEdit();
    }

    background: Rectangle {
        radius: Theme.radius
        color: root.colors.field
        border.width: root.activeFocus || root.invalid ? 2 : 1
        border.color: root.invalid ? root.colors.danger : (root.activeFocus ? root.colors.accent : root.colors.outline)
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        tint: root.colors.secondaryText
        shrinks: true
    }
}
