import Quorvel

/// For what cannot be undone.
PrimaryButton {
    emphasis: colors.dangerFill
}
