pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// Each language is named in itself, so that it can be found from any other.
SidePanel {
    id: root

    required property LanguagePicker picker
    readonly property var names: ({
            "FollowSystem": qsTr("跟随手机"),
            "English": "English",
            "ChineseSimplified": "简体中文",
            "ChineseTraditional": "繁體中文",
            "Spanish": "Español",
            "French": "Français",
            "Russian": "Русский",
            "Japanese": "日本語",
            "Portuguese": "Português",
            "Korean": "한국어"
        })
    // Apart from the names, so that a change of language does not rebuild the row under the finger.
    property var choices

    widget: picker.window
    title: qsTr("语言")
    Component.onCompleted: choices = Object.keys(names)

    Form {
        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: root.choices

                RadioButton {
                    id: row

                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    objectName: modelData
                    horizontalPadding: Theme.padding
                    text: root.names[modelData]
                    checked: root.picker.chosen === modelData
                    onClicked: root.picker.choose(modelData)

                    background: ControlGround {
                        control: row
                        color: row.checked ? colors.selected : Theme.clear
                        border.color: row.checked ? colors.accent : colors.divider
                    }
                }
            }
        }
    }
}
