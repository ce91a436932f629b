import QtQuick

/// The colours of one kind of surface, by role. Every colour meant for text reaches 4.5:1 on the grounds and the tints.
QtObject {
    // Grounds
    property color background
    property color card
    property color sheet
    property color field
    property color selected
    property color pressed
    property color scrim

    // Lines
    property color divider
    property color outline

    // Text and icons
    property color text
    property color secondaryText
    property color accent
    property color success
    property color warning
    property color danger

    // Fills, and what is written on them
    property color accentFill
    property color dangerFill
    property color textOnFill
    property color successTint
    property color warningTint
    property color dangerTint
}
