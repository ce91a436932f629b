pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quorvel

/// A PDF, page under page, at a width that reads without zooming.
ScreenWindow {
    id: root

    required property DocumentWidget document
    property string title
    property ButtonWidget exportWidget

    ColumnLayout {
        spacing: 0

        ScreenHeader {
            title: root.title
            onBackClicked: root.widget.close()

            Label {
                visible: pages.count > 1
                text: (Math.max(0, pages.indexAt(0, pages.contentY + pages.height / 2)) + 1) + " / " + pages.count
                tint: colors.secondaryText
            }
            Button {
                visible: widget !== null
                widget: root.exportWidget
                iconName: "share"
                text: qsTr("导出")
                fill: Theme.clear
                stroke: Theme.clear
            }
        }
        Divider {
        }
        ListView {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            objectName: "pages"
            clip: true
            topMargin: Theme.gap
            boundsBehavior: Flickable.StopAtBounds
            model: root.document.pageCount

            T.ScrollIndicator.vertical: ScrollMark {
            }
            delegate: Item {
                id: sheet

                required property int index

                width: pages.width
                height: page.height + Theme.gap

                Card {
                    anchors.fill: page
                    radius: Theme.smallGap
                }
                PageView {
                    id: page
                    x: Math.round((sheet.width - width) / 2)
                    width: Math.min(sheet.width - 2 * Theme.margin, Theme.wideDialogWidth + 60)
                    document: root.document
                    page: sheet.index
                }
            }

            EmptyState {
                parent: pages
                anchors.centerIn: parent
                width: Theme.dialogWidth
                visible: pages.count === 0
                iconName: "document"
                title: qsTr("无法打开文档")
            }
        }
    }
}
