pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

SidePanel {
    id: root

    required property Home home

    widget: home.HelpPanel
    title: qsTr("帮助")

    Form {
        spacing: Theme.smallGap
        horizontalPadding: Theme.smallGap

        ActionRow {
            widget: root.home.BtnCallTelephone
            iconName: "phone"
            text: qsTr("电话支持")
        }
        ActionRow {
            widget: root.home.BtnSendEmail
            iconName: "mail"
            text: qsTr("邮件支持")
        }
        ActionRow {
            widget: root.home.BtnAboutUs
            iconName: "globe"
            text: qsTr("关于我们")
            endIcon: "external"
        }
        ActionRow {
            widget: root.home.panel.help.BtnPrivacyPolicy
            iconName: "privacy"
            text: qsTr("隐私政策")
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            widget: root.home.panel.updates.app.TextLocalAppVersion
            font: Theme.captionFont
            tint: colors.secondaryText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
