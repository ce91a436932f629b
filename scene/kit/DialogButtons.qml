import QtQuick
import QtQuick.Layouts
import Quorvel

/// A dialog's buttons, which share its width equally. The one that confirms comes last, under the right thumb.
RowLayout {
    spacing: Theme.gap
    Component.onCompleted: {
        for (const button of Array.from(children)) {
            button.Layout.fillWidth = true;
            button.Layout.fillHeight = true;
            button.Layout.preferredWidth = 1;
        }
    }
}
