import QtQuick

/// Keeps touches, clicks and the wheel from what lies beneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
    // A tap beside an input ends its edit.
    onPressed: forceActiveFocus()
}
