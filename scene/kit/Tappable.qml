import QtQuick
import QtQuick.Templates as T
import Quorvel

/// What all controls share: the size of a finger, a caption, and a widget's visibility and state.
T.AbstractButton {
    id: root

    property Widget followed
    readonly property Scheme colors: Theme.of(root)

    /// The caption, where it is not a fixed `text`.
    property TextWidget label
    property string iconName

    /// Disabled on its own account, and not along with a closing window.
    readonly property bool dimmed: !enabled && (parent?.enabled ?? true)

    implicitWidth: Math.max(Theme.touch, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    visible: followed?.visible ?? true
    enabled: followed?.interactable ?? true
    opacity: (followed?.opacity ?? 1) * (dimmed ? Theme.disabledOpacity : 1)
    text: label?.plain ?? ""
    spacing: Theme.gap
    // Taking the focus ends an edit, so that its value is in before the tap is acted on.
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
}
