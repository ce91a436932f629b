<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>GPS PPS模式</translation></message>
<message><source>关闭</source><translation>關閉</translation></message>
<message><source>准备中</source><translation>準備中</translation></message>
<message><source>单点解</source><translation>單點解</translation></message>
<message><source>取消</source><translation>取消</translation></message>
<message><source>固定解</source><translation>固定解</translation></message>
<message><source>处理中</source><translation>處理中</translation></message>
<message><source>差分解</source><translation>差分解</translation></message>
<message><source>异常</source><translation>異常</translation></message>
<message><source>惯导模式</source><translation>慣導模式</translation></message>
<message><source>手动输入模式</source><translation>手動輸入模式</translation></message>
<message><source>收集中</source><translation>收集中</translation></message>
<message><source>无解</source><translation>無解</translation></message>
<message><source>未知</source><translation>未知</translation></message>
<message><source>未连接</source><translation>未連線</translation></message>
<message><source>模拟器模式</source><translation>模擬器模式</translation></message>
<message><source>浮点解</source><translation>浮點解</translation></message>
<message><source>清空</source><translation>清空</translation></message>
<message><source>确定</source><translation>確定</translation></message>
<message><source>返回</source><translation>返回</translation></message>
<message><source>连接中</source><translation>連線中</translation></message>
<message><source>连接成功</source><translation>連線成功</translation></message>
<message><source>配准失败</source><translation>配準失敗</translation></message>
<message><source>配准成功</source><translation>配準成功</translation></message>
<message><source>项目名称</source><translation>專案名稱</translation></message>
</context>
</TS>
