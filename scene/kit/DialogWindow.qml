pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// A modal dialog, shown above every screen and every earlier dialog wherever it is declared. Its one child, the
/// body, is made at the first opening; it is as wide as the dialog, and scrolls between the title and the buttons.
WindowView {
    id: root

    default property Component content

    /// The row of buttons: a DialogButtons.
    property Component buttons
    property bool showsButtons: buttons !== null
    property string title
    property string iconName
    property color tint: colors.accent
    property real dialogWidth: Theme.dialogWidth

    /// 0: as tall as its content.
    property real dialogHeight: 0

    /// For a body that scrolls by itself, such as a list: the height that it gets if there is room.
    property real bodyHeight: 0

    /// Adds a cross, which taps `closeWidget` or, without one, closes the window.
    property bool closable: false
    property ButtonWidget closeWidget

    signal dismissed

    parent: Stage.dialogs
    raises: true
    opacity: progress
    onDismissed: closeWidget ? closeWidget.tap() : widget?.close()

    children: Lazy {
        anchors.fill: parent
        active: root.wasOpened

        content: Rectangle {
            color: root.colors.scrim

            Blocker {
            }
            Card {
                id: sheet

                readonly property real padding: Theme.padding + 6
                readonly property real bodyTop: header.visible ? header.y + header.height + (Theme.compact ? 0 : Theme.smallGap) : padding
                readonly property real footerHeight: root.showsButtons ? footer.height + 2 * padding - 6 : padding

                anchors.centerIn: parent
                width: Math.min(root.dialogWidth, root.width - 2 * Theme.margin)
                height: Math.min(root.dialogHeight || Math.ceil(bodyTop + (root.bodyHeight || form.contentHeight) + footerHeight), root.height - 2 * Theme.gap)
                scale: 0.96 + 0.04 * root.progress
                color: colors.sheet
                Accessible.role: Accessible.Dialog
                Accessible.name: root.title

                SheetHeader {
                    id: header
                    y: Theme.padding - 6
                    width: parent.width
                    visible: root.title !== "" || root.closable
                    padding: sheet.padding
                    title: root.title
                    iconName: root.iconName
                    tint: root.tint
                    closable: root.closable
                    onCloseClicked: root.dismissed()
                }
                Form {
                    id: form
                    anchors.fill: parent
                    anchors.topMargin: sheet.bodyTop
                    anchors.bottomMargin: sheet.footerHeight
                    horizontalPadding: sheet.padding

                    Lazy {
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.bodyHeight ? form.height : -1
                        content: root.content
                    }
                }
                Lazy {
                    id: footer
                    x: sheet.padding
                    y: sheet.height - height - sheet.padding
                    width: sheet.width - 2 * sheet.padding
                    visible: root.showsButtons
                    content: root.buttons
                }
            }
        }
    }
}
