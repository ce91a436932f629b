pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

/// The home screen and all that opens over it.
Item {
    id: root

    required property Home home
    required property WindowWidget window
    readonly property Help help: home.panel.help

    anchors.fill: parent

    ScreenWindow {
        widget: root.window

        ColumnLayout {
            spacing: 0

            HomeHeader {
                home: root.home
            }
            RowLayout {
                Layout.margins: Theme.margin
                Layout.topMargin: 0
                spacing: Theme.compact ? Theme.gap + 2 : Theme.padding

                DeviceCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    connection: root.home.panel.connection
                }
                HomeActions {
                    Layout.fillWidth: false
                    Layout.preferredWidth: Math.round(root.width * 0.335)
                    home: root.home
                }
            }
        }
    }
    Item {
        anchors.fill: parent

        UpdatesPanel {
            widget: root.home.UpdatesPanel
            updates: root.home.panel.updates
        }
        HelpPanel {
            home: root.home
        }
        LanguagePanel {
            picker: root.home.language
        }
    }
    DocumentScreen {
        widget: root.help.TutorialPanel
        document: root.help.PDFViewerTutorial
        title: qsTr("使用教程")
        exportWidget: root.home.BtnExportTutorial
    }
    DocumentScreen {
        widget: root.help.PrivacyPanel
        document: root.help.PDFViewerPrivacy
        title: qsTr("隐私政策")
    }
    MethodChooser {
        chooser: root.home.chooser
    }
    UpdatePrompts {
        home: root.home
    }
}
