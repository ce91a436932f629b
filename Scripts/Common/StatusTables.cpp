/*
 * Maps status numbers to source texts that QT_TR_NOOP only marks for translation, so whoever shows
 * one must still translate it.
 */
#include "Scripts/Common/StatusTables.h"

namespace Quorvel::Types {

const StatusTexts RtkStatus::StatusDict{
    {-1, QT_TR_NOOP("异常")},      {0, QT_TR_NOOP("无解")},        {1, QT_TR_NOOP("单点解")},
    {2, QT_TR_NOOP("差分解")},     {3, QT_TR_NOOP("GPS PPS模式")}, {4, QT_TR_NOOP("固定解")},
    {5, QT_TR_NOOP("浮点解")},     {6, QT_TR_NOOP("惯导模式")},    {7, QT_TR_NOOP("手动输入模式")},
    {8, QT_TR_NOOP("模拟器模式")},
};

// SystemInfo stores -1 when the RTK data lacks this status, which selects the first entry here.
const StatusTexts RtkStatus::StationConnectionStatusDict{
    {-1, QT_TR_NOOP("未知")}, {0, QT_TR_NOOP("未连接")}, {1, QT_TR_NOOP("连接中")}, {2, QT_TR_NOOP("连接成功")}};

const StatusTexts ScanResumerStatus::StatusDict{
    {1, QT_TR_NOOP("准备中")},   {2, QT_TR_NOOP("收集中")},   {3, QT_TR_NOOP("处理中")},
    {4, QT_TR_NOOP("配准成功")}, {5, QT_TR_NOOP("配准失败")},
};

} // namespace Quorvel::Types
