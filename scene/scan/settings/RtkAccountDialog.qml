pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

DialogWindow {
    id: root

    required property ScanSettings settings
    readonly property RtkAccountSettings account: settings.panel.rtkAccount
    readonly property Widget group: settings.panel.CanvasGroupRtkEditPanel

    widget: settings.panel.RtkEditPanel
    title: qsTr("NTRIP账号")
    iconName: "antenna"
    dialogWidth: Theme.wideDialogWidth + (Theme.compact ? 2 * Theme.touch : 0)
    closable: true

    buttons: DialogButtons {
        enabled: root.group.interactable
        opacity: root.group.opacity

        Button {
            widget: root.settings.btnSavedAccounts
            iconName: "list"
            text: qsTr("已存账号")
        }
        PrimaryButton {
            widget: root.settings.btnRtkSync
            iconName: "refresh"
            text: qsTr("同步")
        }
    }

    FormSection {
        widget: root.group

        FormRow {
            widget: root.account.AccountType
            text: qsTr("账号类型")

            SegmentedChoice {
                Layout.preferredWidth: root.dialogWidth * 0.6

                Segment {
                    widget: root.account.RadioQianxun
                    text: qsTr("千寻")
                }
                Segment {
                    widget: root.account.RadioChinaMobile
                    text: qsTr("中国移动")
                }
                Segment {
                    widget: root.account.RadioCustom
                    text: qsTr("自定义")
                }
            }
        }
        FormRow {
            text: qsTr("坐标框架")

            SegmentedChoice {
                Layout.preferredWidth: root.dialogWidth * 0.6

                Segment {
                    widget: root.account.RadioWSG84
                    text: "WGS84"
                }
                Segment {
                    widget: root.account.RadioCGCS2000
                    text: "CGCS2000"
                }
                Segment {
                    widget: root.account.RadioITRF2008
                    text: "ITRF2008"
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            CaptionedInput {
                Layout.preferredWidth: 9 * Theme.touch / 2
                caption: qsTr("服务器")
                input: root.account.InputFieldNtripIp
                hints: Qt.ImhUrlCharactersOnly
            }
            CaptionedInput {
                Layout.fillWidth: false
                Layout.preferredWidth: 2 * Theme.touch
                caption: qsTr("端口")
                input: root.account.InputFieldNtripPort
                hints: Qt.ImhDigitsOnly
            }
            CaptionedInput {
                Layout.preferredWidth: 3 * Theme.touch
                caption: qsTr("挂载点")
                input: root.account.InputFieldNtripMountPoint
            }
            Button {
                Layout.alignment: Qt.AlignBottom
                widget: root.settings.btnMountPoints
                text: qsTr("获取")
                tint: colors.accent
            }
        }
        RowLayout {
            spacing: Theme.gap

            CaptionedInput {
                caption: qsTr("账号")
                input: root.account.InputFieldNtripAccount
            }
            CaptionedInput {
                caption: qsTr("密码")
                input: root.account.InputFieldNtripPassword
                masked: true
                hints: Qt.ImhSensitiveData | Qt.ImhHiddenText
            }
        }
    }
}
