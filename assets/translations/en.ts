<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>GPS PPS mode</translation></message>
<message><source>关闭</source><translation>Close</translation></message>
<message><source>准备中</source><translation>Preparing</translation></message>
<message><source>单点解</source><translation>Single</translation></message>
<message><source>取消</source><translation>Cancel</translation></message>
<message><source>固定解</source><translation>Fixed</translation></message>
<message><source>处理中</source><translation>Processing</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>Abnormal</translation></message>
<message><source>惯导模式</source><translation>Inertial mode</translation></message>
<message><source>手动输入模式</source><translation>Manual input</translation></message>
<message><source>收集中</source><translation>Collecting</translation></message>
<message><source>无解</source><translation>No fix</translation></message>
<message><source>未知</source><translation>Unknown</translation></message>
<message><source>未连接</source><translation>Not connected</translation></message>
<message><source>模拟器模式</source><translation>Simulator mode</translation></message>
<message><source>浮点解</source><translation>Float</translation></message>
<message><source>清空</source><translation>Clear</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>返回</source><translation>Back</translation></message>
<message><source>连接中</source><translation>Connecting</translation></message>
<message><source>连接成功</source><translation>Connected</translation></message>
<message><source>配准失败</source><translation>Registration failed</translation></message>
<message><source>配准成功</source><translation>Registration succeeded</translation></message>
<message><source>项目名称</source><translation>Project name</translation></message>
</context>
</TS>
