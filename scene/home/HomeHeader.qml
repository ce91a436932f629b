import QtQuick
import QtQuick.Layouts
import Quorvel

Item {
    id: root

    required property Home home

    Layout.fillWidth: true
    implicitHeight: Theme.headerHeight + (Theme.compact ? 4 : 12)

    component HeaderButton: Button {
        horizontalPadding: Theme.gap + 2
        spacing: Theme.gap - 2
        fill: Theme.clear
        stroke: Theme.clear
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin - Theme.gap
        spacing: Theme.smallGap

        // It shows no press, which would give the hidden entry away.
        Pressable {
            widget: root.home.BtnToggleDebugPanel
            text: "Quorvel"
            focusPolicy: Qt.NoFocus
            background: null

            contentItem: RowLayout {
                spacing: Theme.gap

                TextureView {
                    Layout.preferredWidth: Theme.touch - 12
                    Layout.preferredHeight: Theme.touch - 12
                    widget: root.home.ImageLogo
                }
                Label {
                    text: "Quorvel"
                    font: Theme.titleFont
                }
            }
        }
        Divider {
            Layout.fillWidth: false
            Layout.preferredHeight: Theme.icon
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            visible: subLogo.visible
        }
        TextureView {
            id: subLogo
            Layout.preferredWidth: 4 * Layout.preferredHeight
            Layout.preferredHeight: Theme.icon - 2
            visible: widget.visible
            widget: root.home.panel.help.ImageSubLogo
        }
        Label {
            visible: root.home.panel.TextDroxInner.visible
            text: qsTr("内部版本")
            tint: colors.warning
        }
        Item {
            Layout.fillWidth: true
        }
        HeaderButton {
            widget: root.home.panel.help.BtnTutorial
            iconName: "book"
            text: qsTr("使用教程")
        }
        HeaderButton {
            objectName: "help"
            iconName: "help"
            text: qsTr("帮助")
            onClicked: root.home.HelpPanel.open()
        }
        HeaderButton {
            objectName: "language"
            iconName: "language"
            text: qsTr("语言")
            onClicked: root.home.language.window.open()
        }
    }
}
