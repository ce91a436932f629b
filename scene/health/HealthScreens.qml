pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

Item {
    id: root

    required property Health health

    anchors.fill: parent

    ScreenWindow {
        widget: root.health.overview.window

        HealthOverview {
            health: root.health
        }
    }
    ScreenWindow {
        widget: root.health.detail.window

        HealthDetail {
            health: root.health
        }
    }
}
