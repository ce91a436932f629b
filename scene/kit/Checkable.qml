import QtQuick
import Quorvel

/// A toggle without a look. It never changes `checked` itself: without a widget, bind that and handle `clicked`.
Tappable {
    property ToggleWidget widget

    followed: widget
    checked: widget?.isOn ?? false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    onClicked: widget?.tap()
}
