<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
<name>App</name>
<message><source>CPU使用率</source><translation>Uso de la CPU</translation></message>
<message><source>CPU温度</source><translation>Temperatura de la CPU</translation></message>
<message><source>GPS PPS模式</source><translation>Modo GPS PPS</translation></message>
<message><source>Hms剩余空间</source><translation>Espacio libre</translation></message>
<message><source>Hms存储</source><translation>Memoria</translation></message>
<message><source>Hms异常</source><translation>Anómalo</translation></message>
<message><source>Hms无数据</source><translation>Sin datos</translation></message>
<message><source>Hms正常</source><translation>Normal</translation></message>
<message><source>Hms电池</source><translation>Batería</translation></message>
<message><source>Hms相机</source><translation>Cámara</translation></message>
<message><source>Hms设备</source><translation>Escáner</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>RTCM数据源</source><translation>Fuente RTCM</translation></message>
<message><source>USB网络测试</source><translation>Prueba de red USB</translation></message>
<message><source>上电次数</source><translation>Arranques</translation></message>
<message><source>关闭</source><translation>Cerrar</translation></message>
<message><source>内核版本</source><translation>Versión del núcleo</translation></message>
<message><source>内置</source><translation>Interna</translation></message>
<message><source>写</source><translation>Escritura</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>单点解</source><translation>Autónoma</translation></message>
<message><source>发送模拟GGA</source><translation>Enviar GGA de prueba</translation></message>
<message><source>发送模拟RTCM</source><translation>Enviar RTCM de prueba</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>启用续扫</source><translation>Permitir reanudar escaneos</translation></message>
<message><source>固件版本</source><translation>Versión de firmware</translation></message>
<message><source>固定解</source><translation>Fija</translation></message>
<message><source>处理中</source><translation>Procesando</translation></message>
<message><source>外置</source><translation>Externa</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Active los datos móviles para usar RTK.</translation></message>
<message><source>存储路径</source><translation>Ubicación</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>开机次数</source><translation>Encendidos</translation></message>
<message><source>异常</source><translation>Anómalo</translation></message>
<message><source>循环次数</source><translation>Ciclos de carga</translation></message>
<message><source>总作业时长</source><translation>Tiempo total de trabajo</translation></message>
<message><source>总作业距离</source><translation>Distancia total</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>手机网络</source><translation>Teléfono</translation></message>
<message><source>收集中</source><translation>Capturando</translation></message>
<message><source>故障详情</source><translation>Detalles del fallo</translation></message>
<message><source>无</source><translation>Ninguno</translation></message>
<message><source>无解</source><translation>Sin solución</translation></message>
<message><source>暂无挂载点</source><translation>No hay puntos de montaje</translation></message>
<message><source>暂无此故障的说明</source><translation>No hay descripción de este fallo.</translation></message>
<message><source>未插入TF卡</source><translation>Sin tarjeta TF</translation></message>
<message><source>未收到设备状态</source><translation>El escáner no informa de su estado</translation></message>
<message><source>未知</source><translation>Desconocido</translation></message>
<message><source>未连接</source><translation>Sin conexión</translation></message>
<message><source>权限</source><translation>Acceso</translation></message>
<message><source>查找设备</source><translation>Buscar dispositivo</translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>此模块没有更多数据</source><translation>Este módulo no tiene lecturas</translation></message>
<message><source>浮点解</source><translation>Flotante</translation></message>
<message><source>清空</source><translation>Borrar</translation></message>
<message><source>温度</source><translation>Temperatura</translation></message>
<message><source>状态</source><translation>Estado</translation></message>
<message><source>生产日期</source><translation>Fecha de fabricación</translation></message>
<message><source>电压</source><translation>Tensión</translation></message>
<message><source>电流</source><translation>Corriente</translation></message>
<message><source>电量</source><translation>Batería</translation></message>
<message><source>硬件版本</source><translation>Versión de hardware</translation></message>
<message><source>确定</source><translation>Aceptar</translation></message>
<message><source>禁用区域</source><translation>Prohibida</translation></message>
<message><source>系统版本</source><translation>Versión del sistema</translation></message>
<message><source>网络异常</source><translation>Problema de red</translation></message>
<message><source>获取网关</source><translation>Obtener puerta de enlace</translation></message>
<message><source>解状态</source><translation>Solución</translation></message>
<message><source>设备健康</source><translation>Estado del escáner</translation></message>
<message><source>设备未插入TF卡</source><translation>El escáner no tiene tarjeta TF</translation></message>
<message><source>设备网络</source><translation>Dispositivo</translation></message>
<message><source>设备连接已断开</source><translation>Dispositivo desconectado</translation></message>
<message><source>请勿使用VPN</source><translation>Desactive la VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Elija la red adecuada en los ajustes de Wi-Fi.</translation></message>
<message><source>读写</source><translation>Lectura y escritura</translation></message>
<message><source>跟随设备</source><translation>Automática</translation></message>
<message><source>返回</source><translation>Atrás</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>选择挂载点</source><translation>Elija un punto de montaje</translation></message>
<message><source>配准失败</source><translation>Registro fallido</translation></message>
<message><source>配准成功</source><translation>Registro correcto</translation></message>
<message><source>雷达型号</source><translation>Modelo de LiDAR</translation></message>
<message><source>项目名称</source><translation>Nombre del proyecto</translation></message>
</context>
</TS>
