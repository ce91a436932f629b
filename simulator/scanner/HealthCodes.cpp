#include "simulator/scanner/HealthCodes.h"

#include <QString>

namespace Simulator::Health {
namespace {

struct Entry {
    unsigned code;
    const char* module;
    const char* english;
    const char* chinese;
};

constexpr Entry Entries[] = {
    {LidarNoData, "LiDAR", "The LiDAR sends no data", "激光雷达无数据"},
    {LidarInitFailed, "LiDAR", "The LiDAR did not start. Restart the scanner", "激光雷达初始化失败，请重启设备"},
    {ImuNoData, "IMU", "The IMU sends no data", "IMU无数据"},
    {ImuInitFailed, "IMU", "The IMU did not start. Keep the scanner still and restart it",
     "IMU初始化失败，请静置后重启设备"},
    {CameraError, "camera", "A camera does not respond", "相机无响应"},
    {RtkError, "RTK", "The RTK receiver does not respond. Check its antenna", "RTK模块无响应，请检查天线"},
    {BatteryNoPort, "battery", "The battery cannot be reached. Reseat it", "无法连接电池，请重新安装"},
    {BatteryBadLength, "battery", "The battery's data is incomplete", "电池数据长度错误"},
    {BatteryBadChecksum, "battery", "The battery's data fails its check", "电池数据校验错误"},
    {RecorderError, "recorder", "The recorder cannot write the scan", "录制数据写入失败"},
    {MappingDrift, "mapping", "The map has drifted. Return to a place already scanned",
     "建图发生漂移，请返回已扫描区域"},
};

} // namespace

QByteArray Table() {
    QString yaml = "version: \"v1.2\"\ncodes:\n";
    for (const Entry& entry : Entries)
        yaml += QString::asprintf("  - 0x%08X:\n"
                                  "      module: %s\n"
                                  "      level: %s\n"
                                  "      translate:\n"
                                  "        en: \"%s\"\n"
                                  "        zh: \"%s\"\n",
                                  entry.code, entry.module, (entry.code & 0xFF) == 3 ? "error" : "warning",
                                  entry.english, entry.chinese);
    return yaml.toUtf8();
}

} // namespace Simulator::Health
