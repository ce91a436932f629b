#pragma once

#include "Scripts/Common/Version.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Quorvel::Common {

/// One status message of the scanner, in the same shape for every version of its software.
struct SystemInfo {
    struct Record {
        int statusCode = 0; ///< A StateRecordType.
        int duration = 0;
        QString projectName;
        bool isTakingPhoto = false;
    };

    struct Disk {
        struct Internal {
            std::uint64_t totalSize = 0;
            std::uint64_t usedSize = 0;
        };

        struct External {
            bool exist = false;
            bool hasReadPermission = false;
            bool hasWritePermission = false;
            std::uint64_t totalSize = 0;
            std::uint64_t usedSize = 0;
        };

        bool useInternal = false;
        Internal internalDisk;
        External externalDisk;
    };

    struct Cpu {
        float usage = 0;     ///< Percent.
        int temperature = 0; ///< °C.
    };

    struct Memory {
        float usage = 0;
    };

    struct Module {
        std::vector<std::uint64_t> statusCodes;

        /// Whether the module reports that health enumerator, such as RecorderHms::Error.
        template <typename Hms>
        bool Reports(Hms state) const {
            return std::ranges::count(statusCodes, static_cast<std::uint64_t>(state)) > 0;
        }
    };

    struct LidarData {
        QString SN;
        std::optional<Version> firmwareVersion;
        std::optional<Version> hardwareVersion;
        QString powerupCount;
        QString temperature; ///< °C.
        bool timeSync = false;
        QString model;
    };

    struct RtkData {
        std::optional<Version> hardwareVersion;
        std::optional<Version> firmwareVersion;
        int signalStrength = 0;
        int stationConnectionStatus = 0; ///< A key of RtkStatus::StationConnectionStatusDict.
        QString numSats;
        QString lat;
        QString lon;
        QString geoSep;
        QString hdop;
        int qualityCode = 0; ///< A key of RtkStatus::StatusDict.
        int rtcmSource = 0;  ///< An RtkRtcmSourceType.
        bool rtcmReceived = false;
    };

    struct BatteryData {
        std::optional<Version> hardwareVersion;
        std::optional<Version> firmwareVersion;
        int voltage = 0;     ///< mV.
        int current = 0;     ///< mA.
        int temperature = 0; ///< °C.
        int availPercent = 0;
        int cycleCount = 0;
    };

    struct MappingData {
        int resumerStatusCode = 0; ///< A ScanResumerStatusCode.
        QString resumerStatusMsg;
        int userHintCode = 0; ///< A UserHintStatusCode.
        QString userHintMsg;
    };

    struct Lidar : Module {
        QString msg;
        LidarData lidarData;
    };

    struct Imu : Module {};

    struct Camera : Module {};

    struct Rtk : Module {
        RtkData rtkData;
    };

    struct Battery : Module {
        BatteryData batteryData;
    };

    struct Mapping : Module {
        MappingData mappingData;
    };

    struct Recorder : Module {
        bool hasStatus = true; ///< False when the message has a recorder without a list of codes.
    };

    /// None, with a line in the log, for a text that is no usable status.
    static std::optional<SystemInfo> Parse(const QString& msg);

    Version selfVersion; ///< Of the software that wrote the message.
    std::optional<Version> systemVersion;
    std::optional<Version> kernelVersion;
    std::optional<Version> hardwareVersion;
    std::optional<Version> firmwareVersion;
    std::optional<Version> webApiVersion;

    QString deviceModel;
    QString SN;
    QString manufactureDate;
    int powerupCnt = 0;
    int accWorkDist = 0; ///< Metres.
    int accWorkTime = 0; ///< Seconds.

    Record record;
    Disk disk;
    Cpu cpu;
    Memory memory;
    Lidar lidar;
    Imu imu;
    Camera camera;
    Rtk rtk;
    Battery battery;
    Mapping mapping;
    Recorder recorder;
};

} // namespace Quorvel::Common
