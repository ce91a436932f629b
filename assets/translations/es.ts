<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Modo GPS PPS</translation></message>
<message><source>关闭</source><translation>Cerrar</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>单点解</source><translation>Autónoma</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>固定解</source><translation>Fija</translation></message>
<message><source>处理中</source><translation>Procesando</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>异常</source><translation>Anómalo</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>收集中</source><translation>Capturando</translation></message>
<message><source>无解</source><translation>Sin solución</translation></message>
<message><source>未知</source><translation>Desconocido</translation></message>
<message><source>未连接</source><translation>Sin conexión</translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>浮点解</source><translation>Flotante</translation></message>
<message><source>清空</source><translation>Borrar</translation></message>
<message><source>确定</source><translation>Aceptar</translation></message>
<message><source>返回</source><translation>Atrás</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>配准失败</source><translation>Registro fallido</translation></message>
<message><source>配准成功</source><translation>Registro correcto</translation></message>
<message><source>项目名称</source><translation>Nombre del proyecto</translation></message>
</context>
</TS>
