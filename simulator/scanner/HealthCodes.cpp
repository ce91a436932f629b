/*
 * Writes the table of health codes as YAML text: first the fixed entries, then as many made-up
 * ones as are needed to reach the wanted count. One lambda formats both kinds, so they cannot
 * differ in layout.
 */
#include "simulator/scanner/HealthCodes.h"

#include <QString>

namespace Simulator::Health {
namespace {

// The texts go between double quotes as they are, so they must hold no quote or backslash.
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

QByteArray Table(int codes) {
    QString yaml = "version: \"v1.2\"\ncodes:\n";
    const auto add = [&yaml](unsigned code, const QString& module, const QString& english, const QString& chinese) {
        // LidarNoData, 0x30002, is written as 0x00030002 with level warning, since its last byte
        // is 2; only 3 makes an error.
        yaml += QString("  - 0x%1:\n"
                        "      module: %2\n"
                        "      level: %3\n"
                        "      translate:\n"
                        "        en: \"%4\"\n"
                        "        zh: \"%5\"\n")
                    .arg(QString::number(code, 16).toUpper().rightJustified(8, '0'))
                    .arg(module, QString((code & 0xFF) == 3 ? "error" : "warning"), english, chinese);
    };
    for (const Entry& entry : Entries)
        add(entry.code, entry.module, entry.english, entry.chinese);
    // Made up, of modules that the app does not know, and explained at length.
    for (int k = 0; k < codes - std::ssize(Entries); ++k) {
        // Modules start at 0x10, clear of the real ones, which end at 0x07. Three levels of 240
        // modules make 720 codes per state: k = 0 gives 0x001001, k = 5 gives 0x001103 and k = 720
        // gives 0x011001. The codes repeat from k = 184320 on.
        const unsigned code = unsigned(k / 720 % 256) << 16 | unsigned(0x10 + k / 3 % 240) << 8 | unsigned(1 + k % 3);
        add(code, "spare",
            QString("Fault %1 of a large table. Check the module, restart the scanner and try again. ")
                .arg(k)
                .repeated(6),
            QString("第%1号故障：请检查模块，重启设备后再试。").arg(k).repeated(12));
    }
    return yaml.toUtf8();
}

} // namespace Simulator::Health
