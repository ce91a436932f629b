import Quorvel

/// Announces the automatic stop, above whichever panel is open.
ReminderCard {
    required property CountDownDialog dialog

    z: Stage.top + 1
    widget: dialog.window
    visible: dialog.window.isOn
    color: Theme.readoutGround
    border.color: colors.warning
    border.width: 2
    icon.name: "warning"
    icon.tint: colors.warning
    heading.widget: dialog.TextMessage
}
