<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Modo GPS PPS</translation></message>
<message><source>RTCM数据源</source><translation>Fuente RTCM</translation></message>
<message><source>USB网络测试</source><translation>Prueba de red USB</translation></message>
<message><source>关闭</source><translation>Cerrar</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>单点解</source><translation>Autónoma</translation></message>
<message><source>发送模拟GGA</source><translation>Enviar GGA de prueba</translation></message>
<message><source>发送模拟RTCM</source><translation>Enviar RTCM de prueba</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>启用续扫</source><translation>Permitir reanudar escaneos</translation></message>
<message><source>固定解</source><translation>Fija</translation></message>
<message><source>处理中</source><translation>Procesando</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Active los datos móviles para usar RTK.</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>异常</source><translation>Anómalo</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>手机网络</source><translation>Teléfono</translation></message>
<message><source>收集中</source><translation>Capturando</translation></message>
<message><source>无解</source><translation>Sin solución</translation></message>
<message><source>暂无挂载点</source><translation>No hay puntos de montaje</translation></message>
<message><source>未知</source><translation>Desconocido</translation></message>
<message><source>未连接</source><translation>Sin conexión</translation></message>
<message><source>查找设备</source><translation>Buscar dispositivo</translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>浮点解</source><translation>Flotante</translation></message>
<message><source>清空</source><translation>Borrar</translation></message>
<message><source>确定</source><translation>Aceptar</translation></message>
<message><source>禁用区域</source><translation>Prohibida</translation></message>
<message><source>网络异常</source><translation>Problema de red</translation></message>
<message><source>获取网关</source><translation>Obtener puerta de enlace</translation></message>
<message><source>设备网络</source><translation>Dispositivo</translation></message>
<message><source>设备连接已断开</source><translation>Dispositivo desconectado</translation></message>
<message><source>请勿使用VPN</source><translation>Desactive la VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Elija la red adecuada en los ajustes de Wi-Fi.</translation></message>
<message><source>跟随设备</source><translation>Automática</translation></message>
<message><source>返回</source><translation>Atrás</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>选择挂载点</source><translation>Elija un punto de montaje</translation></message>
<message><source>配准失败</source><translation>Registro fallido</translation></message>
<message><source>配准成功</source><translation>Registro correcto</translation></message>
<message><source>项目名称</source><translation>Nombre del proyecto</translation></message>
</context>
</TS>
