import QtQuick
import Quorvel

/// Shows a text widget, or a fixed text that is never read as markup. Given a width, it wraps.
Text {
    id: root

    property TextWidget widget
    readonly property Scheme colors: Theme.of(root)

    /// The colour until the widget sets one.
    property color tint: colors.text

    /// The text gets smaller, down to minimumPixelSize, before it wraps or is cut off.
    property bool shrinks: false

    /// One line, cut off with an ellipsis: for names that come from outside.
    property bool elides: false

    visible: widget?.visible ?? true
    opacity: widget?.opacity ?? 1
    text: widget?.styled ?? ""
    textFormat: widget ? Text.StyledText : Text.PlainText
    color: widget?.hasColor ? widget.color : tint
    font: Theme.bodyFont
    wrapMode: elides ? Text.NoWrap : Text.Wrap
    elide: elides ? Text.ElideRight : Text.ElideNone
    fontSizeMode: shrinks ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.smallestText
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: widget?.plain ?? text
}
