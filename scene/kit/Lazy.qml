import QtQuick

/// Makes its one child when it first becomes active, keeps it, and sizes it as a Loader would. Qt 6.4's Loader cannot
/// make a bound component, and only in those does qmllint check what is reached through an outer id.
Item {
    id: root

    default property Component content
    property bool active: true
    property Item item
    property bool completed: false

    function make() {
        if (!completed || !active || !content || item)
            return;
        item = content.createObject(root, {
                "anchors.fill": root
            });
    }

    implicitWidth: item?.implicitWidth ?? 0
    implicitHeight: item?.implicitHeight ?? 0
    onActiveChanged: make()
    Component.onCompleted: {
        completed = true;
        make();
    }
}
