import QtQuick
import Quorvel

Window {
    id: root

    required property AppScene app

    width: 1280
    height: 720
    minimumWidth: 844
    minimumHeight: 390
    visible: true
    title: "Quorvel"

    Text {
        visible: root.app.windows.home.isOn
        text: root.title
    }
}
