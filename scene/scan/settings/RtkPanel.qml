pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel

SidePanel {
    id: root

    required property ScanSettings settings
    readonly property RecordPanel panel: settings.panel

    widget: panel.RtkSettingPanel
    title: qsTr("RTK设置")
    fromLeft: true
    dims: false

    LockablePage {
        group: root.panel.CanvasGroupRtkSettingPanel

        buttons: [
            Button {
                widget: root.settings.btnNetworkTest
                text: qsTr("网络测试")
            },
            PrimaryButton {
                widget: root.settings.btnRtkSync
                iconName: "refresh"
                text: qsTr("同步")
            }
        ]

        FormSection {
            widget: root.panel.CanvasGroupRtkSettingPanel

            Switch {
                Layout.fillWidth: true
                widget: root.panel.rtkAccount.ToggleRtkEnable
                text: qsTr("启用RTK")
            }
            RtkAccountCard {
                Layout.fillWidth: true
                widget: root.settings.btnEditAccount
                account: root.panel.rtkAccount
            }
            DialogButtons {
                Button {
                    widget: root.settings.btnSavedAccounts
                    iconName: "list"
                    text: qsTr("已存账号")
                }
                Button {
                    widget: root.settings.btnTutorial
                    iconName: "book"
                    text: qsTr("RTK教程")
                }
            }
        }
        FormSection {
            title: qsTr("RTK状态")

            RtkStatusCard {
                Layout.fillWidth: true
                readouts: root.panel.readouts
            }
        }
    }
}
