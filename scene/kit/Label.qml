import QtQuick
import Quorvel

/// Shows a text widget, or a fixed text that is never read as markup. Given a width, it wraps.
Text {
    id: root

    property TextWidget widget
    readonly property Scheme colors: Theme.of(root)

    /// The colour until the widget sets one.
    property color tint: colors.text

    /// Rather than outgrow its width or its maximumLineCount, the text gets smaller.
    property bool shrinks: false

    /// One line, cut off with an ellipsis: for names that come from outside.
    property bool elides: false

    visible: widget?.visible ?? true
    opacity: widget?.opacity ?? 1
    text: widget?.styled ?? ""
    textFormat: widget ? Text.StyledText : Text.PlainText
    color: widget?.hasColor ? widget.color : tint
    font: Theme.bodyFont
    wrapMode: elides || (shrinks && maximumLineCount > 9) ? Text.NoWrap : (shrinks ? Text.WordWrap : Text.Wrap)
    elide: elides ? Text.ElideRight : Text.ElideNone
    fontSizeMode: shrinks ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.smallestText
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: widget?.plain ?? text
}
