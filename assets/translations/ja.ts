<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>GPS PPSモード</translation></message>
<message><source>关闭</source><translation>閉じる</translation></message>
<message><source>准备中</source><translation>準備中</translation></message>
<message><source>单点解</source><translation>単独測位</translation></message>
<message><source>取消</source><translation>キャンセル</translation></message>
<message><source>固定解</source><translation>FIX解</translation></message>
<message><source>处理中</source><translation>処理中</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>異常</translation></message>
<message><source>惯导模式</source><translation>慣性航法モード</translation></message>
<message><source>手动输入模式</source><translation>手動入力モード</translation></message>
<message><source>收集中</source><translation>収集中</translation></message>
<message><source>无解</source><translation>測位不可</translation></message>
<message><source>未知</source><translation>不明</translation></message>
<message><source>未连接</source><translation>未接続</translation></message>
<message><source>模拟器模式</source><translation>シミュレーターモード</translation></message>
<message><source>浮点解</source><translation>FLOAT解</translation></message>
<message><source>清空</source><translation>クリア</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>返回</source><translation>戻る</translation></message>
<message><source>连接中</source><translation>接続中</translation></message>
<message><source>连接成功</source><translation>接続済み</translation></message>
<message><source>配准失败</source><translation>位置合わせ失敗</translation></message>
<message><source>配准成功</source><translation>位置合わせ成功</translation></message>
<message><source>项目名称</source><translation>プロジェクト名</translation></message>
</context>
</TS>
