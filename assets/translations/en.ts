<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>GPS PPS mode</translation></message>
<message><source>RTCM数据源</source><translation>RTCM source</translation></message>
<message><source>USB网络测试</source><translation>USB network test</translation></message>
<message><source>关闭</source><translation>Close</translation></message>
<message><source>准备中</source><translation>Preparing</translation></message>
<message><source>单点解</source><translation>Single</translation></message>
<message><source>发送模拟GGA</source><translation>Send test GGA</translation></message>
<message><source>发送模拟RTCM</source><translation>Send test RTCM</translation></message>
<message><source>取消</source><translation>Cancel</translation></message>
<message><source>启用续扫</source><translation>Enable scan resume</translation></message>
<message><source>固定解</source><translation>Fixed</translation></message>
<message><source>处理中</source><translation>Processing</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Turn on mobile data to use RTK.</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>Abnormal</translation></message>
<message><source>惯导模式</source><translation>Inertial mode</translation></message>
<message><source>手动输入模式</source><translation>Manual input</translation></message>
<message><source>手机网络</source><translation>Phone</translation></message>
<message><source>收集中</source><translation>Collecting</translation></message>
<message><source>无解</source><translation>No fix</translation></message>
<message><source>暂无挂载点</source><translation>No mount points</translation></message>
<message><source>未知</source><translation>Unknown</translation></message>
<message><source>未连接</source><translation>Not connected</translation></message>
<message><source>查找设备</source><translation>Find device</translation></message>
<message><source>模拟器模式</source><translation>Simulator mode</translation></message>
<message><source>浮点解</source><translation>Float</translation></message>
<message><source>清空</source><translation>Clear</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Forbidden</translation></message>
<message><source>网络异常</source><translation>Network problem</translation></message>
<message><source>获取网关</source><translation>Get gateway</translation></message>
<message><source>设备网络</source><translation>Device</translation></message>
<message><source>设备连接已断开</source><translation>Device disconnected</translation></message>
<message><source>请勿使用VPN</source><translation>Please turn off the VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Choose the right network in the Wi-Fi settings.</translation></message>
<message><source>跟随设备</source><translation>Default</translation></message>
<message><source>返回</source><translation>Back</translation></message>
<message><source>连接中</source><translation>Connecting</translation></message>
<message><source>连接成功</source><translation>Connected</translation></message>
<message><source>选择挂载点</source><translation>Choose a mount point</translation></message>
<message><source>配准失败</source><translation>Registration failed</translation></message>
<message><source>配准成功</source><translation>Registration succeeded</translation></message>
<message><source>项目名称</source><translation>Project name</translation></message>
</context>
</TS>
