#include "Scripts/Common/StatusTables.h"

namespace Quorvel::Types {

const StatusTexts RtkStatus::StatusDict{
    {-1, "异常"},  {0, "无解"},   {1, "单点解"},   {2, "差分解"},       {3, "GPS PPS模式"},
    {4, "固定解"}, {5, "浮点解"}, {6, "惯导模式"}, {7, "手动输入模式"}, {8, "模拟器模式"},
};

const StatusTexts RtkStatus::StationConnectionStatusDict{{-1, "未知"}, {0, "未连接"}, {1, "连接中"}, {2, "连接成功"}};

const StatusTexts ScanResumerStatus::StatusDict{
    {1, "准备中"}, {2, "收集中"}, {3, "处理中"}, {4, "配准成功"}, {5, "配准失败"},
};

} // namespace Quorvel::Types
