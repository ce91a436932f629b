#pragma once

#include "Scripts/Common/Enum.h"

#include <QObject>

#include <cstdint>

/// The shared enumerations. Their values are stored in files and sent by the scanner, so they never change.
namespace Quorvel::Types {
Q_NAMESPACE

enum class StateRecordType {
    StateUnknown = -1,
    StateSelfCheck,
    StateError,
    StateReady,
    StateInit,
    StateRecord,
    StateSave,
    StateForceSave,
};
Q_ENUM_NS(StateRecordType)

enum class ConnectionMethodType { none, wifi, usb, bluetooth };
Q_ENUM_NS(ConnectionMethodType)

/// First person, third person, or free.
enum class ViewMode { None, FPV, TPP, FV };
Q_ENUM_NS(ViewMode)

enum class CloudType { TrueColorBased, IntensityBased, HeightBased };
Q_ENUM_NS(CloudType)

enum class CameraCaptureMode { FixTime, FixDistance };
Q_ENUM_NS(CameraCaptureMode)

/// The value divides the full resolution.
enum class CamResType { Res4032x3040 = 1, Res2016x1520 = 2, Res1008x760 = 4, Res504x380 = 8 };
Q_ENUM_NS(CamResType)

enum class StorageType { Local, Device };
Q_ENUM_NS(StorageType)

enum class SortMethod {
    ByNameDescending,
    ByNameAscending,
    ByCreateTimeDescending,
    ByCreateTimeAscending,
    BySizeDescending,
    BySizeAscending,
};
Q_ENUM_NS(SortMethod)

/// Where the scanner takes its corrections from. External is the phone's NTRIP client.
enum class RtkRtcmSourceType { Default = -2, Forbidden, Internal, External };
Q_ENUM_NS(RtkRtcmSourceType)

enum class RtkAccountType { None, Qianxun, ChinaMobile, Custom };
Q_ENUM_NS(RtkAccountType)

enum class RtkFrameType { WGS84 = 8002, CGCS2000 = 8001, ITRF2008 = 8003 };
Q_ENUM_NS(RtkFrameType)

enum class ScanResumerStatusCode { READY = 1, COLLECTING, PROCESSING, RegistrationSuccess, RegistrationFailed };
Q_ENUM_NS(ScanResumerStatusCode)

enum class UserHintStatusCode { Normal = 1, Loop_Detected, Tilted, Move_Too_Fast, Rotate_Too_Fast, Drift };
Q_ENUM_NS(UserHintStatusCode)

enum class HmsCheckType { Device, LiDAR, Camera, RTK, IMU, Battery, Disk, Recorder, Mapping };
Q_ENUM_NS(HmsCheckType)

enum class SystemMsgType { Info, Warning, Error };
Q_ENUM_NS(SystemMsgType)

enum class AppType { Firmware_v2_1 = 3, AppZavelin_v2_1, AppShare_v2_1 };
Q_ENUM_NS(AppType)

enum class PlayerType { None, Ball, Scanner, Diablo };
Q_ENUM_NS(PlayerType)

enum class RosBridgePort { Websocket = 9089, Udp = 9091, Tcp = 9092 };
Q_ENUM_NS(RosBridgePort)

// A health code's bytes are its state, its module and its level: 0 or 1 normal, 2 no data, 3 a fault.

enum class LivoxLidarDriverHms {
    Working = 0x00'00'01,
    Inited = 0x01'00'01,
    Standby = 0x02'00'01,
    NoDataReceived = 0x03'00'02,
    InitFailed = 0x04'00'03,
};
Q_ENUM_NS(LivoxLidarDriverHms)

enum class IMUCodeHms {
    Working = 0x00'01'01,
    Inited = 0x01'01'01,
    Standby = 0x02'01'01,
    NoDataReceived = 0x03'01'02,
    InitFailed = 0x04'01'03,
};
Q_ENUM_NS(IMUCodeHms)

enum class CameraDriverHms {
    Running = 0x01'02'01,
    Uninitialized = 0x02'02'01,
    Ready = 0x03'02'01,
    Error = 0x04'02'03,
};
Q_ENUM_NS(CameraDriverHms)

enum class RtkDriverHms {
    Normal = 0x00'03'00,
    Booting = 0x01'03'00,
    At = 0x02'03'00,
    Upgrading = 0x03'03'00,
    Error = 0x04'03'03,
};
Q_ENUM_NS(RtkDriverHms)

enum class BatteryDriverHms {
    Working = 0x01'04'01,
    Inited = 0x02'04'01,
    SerialFailToOpen = 0x03'04'03,
    DataLenError = 0x04'04'03,
    CrcError = 0x05'04'03,
};
Q_ENUM_NS(BatteryDriverHms)

enum class RecorderHms {
    Running = 0x01'06'01,
    Uninitialized = 0x02'06'01,
    Ready = 0x03'06'01,
    Error = 0x04'06'03,
};
Q_ENUM_NS(RecorderHms)

enum class MappingHms {
    NORMAL = 0x01'07'01,
    READY = 0x02'07'01,
    INITIALIZING = 0x03'07'01,
    DRIFT = 0x04'07'03,
};
Q_ENUM_NS(MappingHms)

/// A health enumerator as it stands in a module's `statusCodes`.
template <Common::NamedEnum Hms>
constexpr std::uint64_t HmsCode(Hms state) {
    return static_cast<std::uint64_t>(state);
}

} // namespace Quorvel::Types
