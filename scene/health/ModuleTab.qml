import QtQuick
import QtQuick.Layouts
import Quorvel

Checkable {
    id: root

    required property HmsCheckItem tab

    widget: tab.tgl
    text: look.title
    horizontalPadding: Theme.compact ? Theme.gap : Theme.padding - 4
    verticalPadding: Theme.compact ? 6 : 14
    Accessible.role: Accessible.PageTab
    Accessible.description: lamp.text

    ModuleLook {
        id: look
        module: root.tab
    }

    background: ControlGround {
        control: root
        color: root.checked ? colors.selected : colors.card
        border.color: root.checked ? colors.accent : colors.divider
        border.width: root.checked ? 2 : 1
    }
    contentItem: ColumnLayout {
        spacing: Theme.compact ? 0 : Theme.smallGap

        Label {
            Layout.fillWidth: true
            text: look.title
            font: root.checked ? Theme.strongFont : Theme.bodyFont
            tint: root.checked ? colors.accent : colors.text
            shrinks: true
            maximumLineCount: 1
        }
        ModuleLamp {
            id: lamp
            opacity: root.tab.textState.visible ? 1 : 0
            module: root.tab
            size: Theme.smallIcon - 2
            font: Theme.captionFont

            Behavior on opacity  {
                NumberAnimation {
                    duration: Theme.transition
                }
            }
        }
    }
}
