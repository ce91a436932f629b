import QtQuick
import Quorvel

/// How a module is named and drawn.
QtObject {
    id: root

    required property HmsLamp module
    readonly property string title: looks[module.moduleName][0]
    readonly property string iconName: looks[module.moduleName][1]

    readonly property var looks: ({
            "Device": [qsTr("Hms设备"), "scanner"],
            "LiDAR": [qsTr("Hms雷达"), "lidar"],
            "IMU": ["IMU", "imu"],
            "Camera": [qsTr("Hms相机"), "camera"],
            "RTK": ["RTK", "satellite"],
            "Battery": [qsTr("Hms电池"), "battery"],
            "Disk": [qsTr("Hms存储"), "storage"]
        })
}
