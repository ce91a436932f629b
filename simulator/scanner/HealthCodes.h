#pragma once

#include <QByteArray>

/// Health codes are 0x00SSMMLL: state, module and level, where level 3 is a fault.
namespace Simulator::Health {

inline constexpr unsigned LidarWorking = 0x00001;
inline constexpr unsigned LidarStandby = 0x20001;
inline constexpr unsigned LidarNoData = 0x30002;
inline constexpr unsigned LidarInitFailed = 0x40003;
inline constexpr unsigned ImuWorking = 0x00101;
inline constexpr unsigned ImuStandby = 0x20101;
inline constexpr unsigned ImuNoData = 0x30102;
inline constexpr unsigned ImuInitFailed = 0x40103;
inline constexpr unsigned CameraRunning = 0x10201;
inline constexpr unsigned CameraReady = 0x30201;
inline constexpr unsigned CameraError = 0x40203;
inline constexpr unsigned RtkNormal = 0x00300;
inline constexpr unsigned RtkError = 0x40303;
inline constexpr unsigned BatteryWorking = 0x10401;
inline constexpr unsigned BatteryNoPort = 0x30403;
inline constexpr unsigned BatteryBadLength = 0x40403;
inline constexpr unsigned BatteryBadChecksum = 0x50403;
inline constexpr unsigned RecorderRunning = 0x10601;
inline constexpr unsigned RecorderReady = 0x30601;
inline constexpr unsigned RecorderError = 0x40603;
inline constexpr unsigned MappingNormal = 0x10701;
inline constexpr unsigned MappingReady = 0x20701;
inline constexpr unsigned MappingDrift = 0x40703;

/// The scanner's hms.yaml, which explains every code that is not a normal state, and made-up ones up to `codes`.
QByteArray Table(int codes = 0);

} // namespace Simulator::Health
