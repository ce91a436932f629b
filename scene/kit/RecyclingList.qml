import QtQuick
import QtQuick.Templates as T
import Quorvel

/// Shows a list widget. Its delegate is a ListRow.
ListView {
    id: root

    property ListWidget widget
    property alias emptyIcon: empty.iconName
    property alias emptyTitle: empty.title
    property alias emptyNote: empty.note

    /// The widget's count, as a model that grows and shrinks at its end, so that a reload keeps the scroll position.
    function followCount() {
        const wanted = widget?.count ?? 0;
        if (slots.count > wanted)
            slots.remove(wanted, slots.count - wanted);
        while (slots.count < wanted)
            slots.append({
                    "slot": 0
                });
    }

    visible: widget?.visible ?? true
    enabled: widget?.interactable ?? true
    opacity: widget?.opacity ?? 1
    clip: true
    reuseItems: true
    currentIndex: -1
    spacing: Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    onWidgetChanged: followCount()

    model: ListModel {
        id: slots
    }
    T.ScrollIndicator.vertical: ScrollMark {
    }

    Connections {
        target: root.widget

        function onCountChanged() {
            root.followCount();
        }
    }
    EmptyState {
        id: empty
        parent: root
        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin
        visible: root.count === 0
    }
}
