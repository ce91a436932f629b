<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
<name>App</name>
<message><source>4G信号</source><translation>Señal 4G</translation></message>
<message><source>4G信号强度：{0}</source><translation>Intensidad de la señal 4G: {0}</translation></message>
<message><source>4G模块异常</source><translation>Fallo del módulo 4G</translation></message>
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
<message><source>LiDARMsgError</source><translation>El LiDAR informa de un error y el escaneo puede quedar incompleto. Compruebe que esté limpio y despejado.</translation></message>
<message><source>NTRIP账号</source><translation>Cuenta NTRIP</translation></message>
<message><source>Project Name</source><translation>Nombre del proyecto</translation></message>
<message><source>RTCM数据源</source><translation>Fuente RTCM</translation></message>
<message><source>RTK</source><translation>RTK</translation></message>
<message><source>RTK教程</source><translation>Tutorial de RTK</translation></message>
<message><source>RTK数据请求中！</source><translation>Solicitando correcciones RTK…</translation></message>
<message><source>RTK状态</source><translation>Estado de RTK</translation></message>
<message><source>RTK设置</source><translation>Ajustes de RTK</translation></message>
<message><source>RTK账号禁用失败！</source><translation>No se pudo desactivar la cuenta RTK.</translation></message>
<message><source>RTK账号禁用成功！</source><translation>Cuenta RTK desactivada.</translation></message>
<message><source>RTK账号配置失败！</source><translation>No se pudo configurar la cuenta RTK.</translation></message>
<message><source>RTK账号配置成功！</source><translation>Cuenta RTK configurada.</translation></message>
<message><source>RecordStateError</source><translation>No se puede escanear. Revise la tarjeta SD y el espacio libre</translation></message>
<message><source>RecordStateUnknow</source><translation>El escáner aún no está listo. Espere</translation></message>
<message><source>RecorderStatusAnormal</source><translation>Fallo del grabador</translation></message>
<message><source>RtkStatusChangeTip</source><translation>Estado RTK: </translation></message>
<message><source>TextConntionReminder</source><translation>Elija cómo conectar</translation></message>
<message><source>USB网络测试</source><translation>Prueba de red USB</translation></message>
<message><source>Wi-Fi 设置</source><translation>Ajustes de Wi-Fi</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>Arranques</translation></message>
<message><source>下载</source><translation>Descargar</translation></message>
<message><source>下载固件</source><translation>Descarga de firmware</translation></message>
<message><source>下载失败</source><translation>Error de descarga</translation></message>
<message><source>下载完成</source><translation>Descarga completada</translation></message>
<message><source>下载进度</source><translation>Progreso</translation></message>
<message><source>不再提示此版本</source><translation>No recordarme esta versión</translation></message>
<message><source>不透明度</source><translation>Opacidad</translation></message>
<message><source>中国移动</source><translation>China Mobile</translation></message>
<message><source>从手机中删除？</source><translation>¿Eliminar del teléfono?</translation></message>
<message><source>从扫描仪下载的项目会显示在这里。</source><translation>Aquí aparecen los proyectos descargados del escáner.</translation></message>
<message><source>从扫描仪中删除？</source><translation>¿Eliminar del escáner?</translation></message>
<message><source>以下RTK账号的密码无法读取，请重新输入：</source><translation>No se pueden leer las contraseñas de estas cuentas RTK. Introdúzcalas de nuevo:</translation></message>
<message><source>以及另外 {0} 个</source><translation>y {0} más</translation></message>
<message><source>作业中，禁止此操作</source><translation>No es posible mientras el escáner trabaja</translation></message>
<message><source>作业报告</source><translation>Informe</translation></message>
<message><source>作业时间</source><translation>Tiempo</translation></message>
<message><source>作业距离</source><translation>Distancia</translation></message>
<message><source>使用</source><translation>Usar</translation></message>
<message><source>使用教程</source><translation>Tutorial</translation></message>
<message><source>保存完成</source><translation>Escaneo guardado</translation></message>
<message><source>保存间隔</source><translation>Intervalo de guardado</translation></message>
<message><source>修复部分已知bug</source><translation>Corrige algunos errores conocidos</translation></message>
<message><source>倾斜角度过大</source><translation>Inclinación excesiva</translation></message>
<message><source>停止扫描</source><translation>Detener escaneo</translation></message>
<message><source>关于我们</source><translation>Sobre nosotros</translation></message>
<message><source>关闭</source><translation>Cerrar</translation></message>
<message><source>内核版本</source><translation>Versión del núcleo</translation></message>
<message><source>内置</source><translation>Interna</translation></message>
<message><source>内部版本</source><translation>Versión interna</translation></message>
<message><source>写</source><translation>Escritura</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>分辨率</source><translation>Resolución</translation></message>
<message><source>初始化中，请保持设备静止</source><translation>Iniciando. No mueva el escáner</translation></message>
<message><source>删除</source><translation>Eliminar</translation></message>
<message><source>删除后无法恢复：</source><translation>Se eliminará definitivamente:</translation></message>
<message><source>删除失败！</source><translation>¡No se pudo eliminar!</translation></message>
<message><source>删除成功！</source><translation>¡Eliminado!</translation></message>
<message><source>删除控制点</source><translation>Eliminar punto de control</translation></message>
<message><source>刷新</source><translation>Actualizar</translation></message>
<message><source>刷新失败</source><translation>Error al actualizar</translation></message>
<message><source>刷新失败！</source><translation>¡Error al actualizar!</translation></message>
<message><source>剩余电量{0}%</source><translation>Batería al {0}%</translation></message>
<message><source>剩余电量不足</source><translation>Batería insuficiente para escanear</translation></message>
<message><source>剩余空间</source><translation>Libre</translation></message>
<message><source>剩余空间不足</source><translation>Espacio insuficiente para escanear</translation></message>
<message><source>剩余空间不足{0}G&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Quedan menos de {0} GB&#10;Se guardará y detendrá en &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>千寻</source><translation>Qianxun</translation></message>
<message><source>升级失败</source><translation>Error de actualización</translation></message>
<message><source>升级成功</source><translation>Actualizado</translation></message>
<message><source>升级未生效</source><translation>La actualización no surtió efecto</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>No cierre la aplicación ni cambie de red durante la actualización.</translation></message>
<message><source>升级进度</source><translation>Progreso</translation></message>
<message><source>单点解</source><translation>Autónoma</translation></message>
<message><source>卫星数：</source><translation>Satélites: </translation></message>
<message><source>发送模拟GGA</source><translation>Enviar GGA de prueba</translation></message>
<message><source>发送模拟RTCM</source><translation>Enviar RTCM de prueba</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>右相机</source><translation>Cámara der.</translation></message>
<message><source>同步</source><translation>Sincronizar</translation></message>
<message><source>同步过的账号会保存在这里</source><translation>Las cuentas que sincronice se guardan aquí</translation></message>
<message><source>名称只能包含英文字母、数字、汉字、空格和 _ - .</source><translation>Use solo letras sin acento, cifras, caracteres chinos, espacios y _ - .</translation></message>
<message><source>启用RTK</source><translation>Usar RTK</translation></message>
<message><source>启用续扫</source><translation>Permitir reanudar escaneos</translation></message>
<message><source>回放</source><translation>Reproducir</translation></message>
<message><source>固件升级</source><translation>Actualización de firmware</translation></message>
<message><source>固件有新版本</source><translation>Nuevo firmware</translation></message>
<message><source>固件版本</source><translation>Versión de firmware</translation></message>
<message><source>固定解</source><translation>Fija</translation></message>
<message><source>固定解比例</source><translation>Solución fija RTK</translation></message>
<message><source>图像质量</source><translation>Calidad de imagen</translation></message>
<message><source>图片数量</source><translation>Fotos</translation></message>
<message><source>坐标框架</source><translation>Marco de referencia</translation></message>
<message><source>基站连接状态：</source><translation>Estación base: </translation></message>
<message><source>处理中</source><translation>Procesando</translation></message>
<message><source>外置</source><translation>Externa</translation></message>
<message><source>失败，该名称已被使用</source><translation>Error: el nombre ya está en uso</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Active los datos móviles para usar RTK.</translation></message>
<message><source>存储路径</source><translation>Ubicación</translation></message>
<message><source>存在同名项目</source><translation>Ya existe un proyecto con este nombre</translation></message>
<message><source>安装</source><translation>Instalar</translation></message>
<message><source>完成</source><translation>Listo</translation></message>
<message><source>完成的扫描会显示在这里。</source><translation>Aquí aparecen los escaneos terminados.</translation></message>
<message><source>定时</source><translation>Por tiempo</translation></message>
<message><source>定距</source><translation>Por distancia</translation></message>
<message><source>实时查看并录制点云</source><translation>Grabar y ver en directo</translation></message>
<message><source>密码</source><translation>Contraseña</translation></message>
<message><source>导出</source><translation>Exportar</translation></message>
<message><source>将设备立于标志点上，然后添加控制点</source><translation>Coloque el escáner sobre una marca y añada un punto</translation></message>
<message><source>尚未连接设备</source><translation>El escáner no está conectado</translation></message>
<message><source>左相机</source><translation>Cámara izq.</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>已保存到 {0}</source><translation>Guardado en {0}</translation></message>
<message><source>已存账号</source><translation>Cuentas guardadas</translation></message>
<message><source>已完成格式化，请重新插拔存储卡！</source><translation>Formateada. Extraiga la tarjeta y vuelva a insertarla</translation></message>
<message><source>已连接</source><translation>Conectado</translation></message>
<message><source>已选 {0} / {1}</source><translation>Selección: {0} de {1}</translation></message>
<message><source>帮助</source><translation>Ayuda</translation></message>
<message><source>应用</source><translation>Aplicación</translation></message>
<message><source>应用有新版本</source><translation>Nueva versión de la app</translation></message>
<message><source>建图发生漂移</source><translation>El mapa se ha desviado</translation></message>
<message><source>开始扫描</source><translation>Iniciar escaneo</translation></message>
<message><source>开始时间</source><translation>Hora de inicio</translation></message>
<message><source>开机次数</source><translation>Encendidos</translation></message>
<message><source>异常</source><translation>Anómalo</translation></message>
<message><source>强度</source><translation>Intensidad</translation></message>
<message><source>当前SD卡格式不兼容，请格式化后重试</source><translation>El formato de la tarjeta SD no es compatible. Formatéela y vuelva a intentarlo</translation></message>
<message><source>当前版本：</source><translation>Versión actual: </translation></message>
<message><source>录制中Recorder状态异常</source><translation>El grabador no funciona bien y pueden perderse datos. Conviene detener y reiniciar el escaneo.</translation></message>
<message><source>循环次数</source><translation>Ciclos de carga</translation></message>
<message><source>性能</source><translation>Rendimiento</translation></message>
<message><source>总作业时长</source><translation>Tiempo total de trabajo</translation></message>
<message><source>总作业距离</source><translation>Distancia total</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>手机</source><translation>Teléfono</translation></message>
<message><source>手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。</source><translation>La copia llamada «{0}» del teléfono puede ser de otro proyecto del escáner con ese nombre. La descarga la reemplaza.</translation></message>
<message><source>手机网络</source><translation>Teléfono</translation></message>
<message><source>打开三维视图</source><translation>Abrir la vista 3D</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>Encienda el escáner y únase a su red Wi-Fi.</translation></message>
<message><source>扫描</source><translation>Escanear</translation></message>
<message><source>扫描仪</source><translation>Escáner</translation></message>
<message><source>扫描仪上另有 {0} 个项目无法读取，未列出</source><translation>Hay {0} proyectos más en el escáner que no se pueden leer y no aparecen</translation></message>
<message><source>扫描仪固件</source><translation>Firmware del escáner</translation></message>
<message><source>扫描仪地址</source><translation>Dirección del escáner</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目</source><translation>El escáner se negó a eliminar {0} de los proyectos</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目：{1}</source><translation>El escáner se negó a eliminar {0} de los proyectos: {1}</translation></message>
<message><source>扫描仪拒绝格式化：{0}</source><translation>El escáner se negó a formatear la tarjeta: {0}</translation></message>
<message><source>扫描仪拒绝重命名此项目</source><translation>El escáner se negó a renombrar este proyecto</translation></message>
<message><source>扫描仪拒绝重命名：{0}</source><translation>El escáner rechazó el cambio de nombre: {0}</translation></message>
<message><source>扫描仪没有回答，不知 {0} 个项目是否已删除</source><translation>El escáner no respondió por {0} de los proyectos: no se sabe si se eliminaron</translation></message>
<message><source>扫描仪没有回答，不知存储卡是否已格式化</source><translation>El escáner no respondió: no se sabe si la tarjeta se formateó</translation></message>
<message><source>扫描仪没有回答，不知是否已重命名</source><translation>El escáner no respondió: no se sabe si el proyecto se renombró</translation></message>
<message><source>扫描仪未能自动保存并结束工程，请手动停止扫描。</source><translation>El escáner no pudo guardar y detener el escaneo por sí solo. Deténgalo a mano.</translation></message>
<message><source>扫描警告</source><translation>Aviso de escaneo</translation></message>
<message><source>拍照</source><translation>Tomar foto</translation></message>
<message><source>拍照中，请保持设备稳定</source><translation>Tomando foto. No se mueva</translation></message>
<message><source>拍照失败！</source><translation>No se pudo tomar la foto.</translation></message>
<message><source>拍照成功！</source><translation>Foto tomada.</translation></message>
<message><source>拍照模式</source><translation>Modo de captura</translation></message>
<message><source>拍照模式设置失败！</source><translation>No se pudo configurar el modo de captura.</translation></message>
<message><source>持续时间</source><translation>Duración</translation></message>
<message><source>挂载点</source><translation>Punto de montaje</translation></message>
<message><source>控制点</source><translation>Puntos de control</translation></message>
<message><source>控制点PT{0}被删除后将无法重新找回，请谨慎操作</source><translation>El punto de control PT{0} no se podrá recuperar una vez eliminado.</translation></message>
<message><source>控制点名称</source><translation>Nombre del punto</translation></message>
<message><source>控制点名称已使用</source><translation>Este nombre de punto ya está en uso</translation></message>
<message><source>控制点采集</source><translation>Midiendo punto de control</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>Conecte el cable y active la conexión compartida por USB.</translation></message>
<message><source>操作提示</source><translation>Consejos de uso</translation></message>
<message><source>收集中</source><translation>Capturando</translation></message>
<message><source>放置设备</source><translation>Coloque el escáner</translation></message>
<message><source>故障详情</source><translation>Detalles del fallo</translation></message>
<message><source>数据下载</source><translation>Descargar proyecto</translation></message>
<message><source>数据下载过程中请勿关闭软件</source><translation>No cierre la aplicación durante la descarga</translation></message>
<message><source>数据保存中</source><translation>Guardando</translation></message>
<message><source>数据采集中</source><translation>Escaneando</translation></message>
<message><source>文件为空或已损坏，请重新下载。</source><translation>El archivo está vacío o dañado. Descárguelo de nuevo.</translation></message>
<message><source>文件缺失</source><translation>Falta el archivo. Descargue primero el proyecto</translation></message>
<message><source>断点续扫</source><translation>Reanudar escaneo</translation></message>
<message><source>新建项目</source><translation>Nuevo proyecto</translation></message>
<message><source>旋转角度</source><translation>Ángulo girado</translation></message>
<message><source>无</source><translation>Ninguno</translation></message>
<message><source>无4G信号</source><translation>Sin señal 4G</translation></message>
<message><source>无4G网络连接</source><translation>Sin conexión 4G</translation></message>
<message><source>无SIM卡</source><translation>Sin tarjeta SIM</translation></message>
<message><source>无法打开文档</source><translation>No se puede abrir el documento</translation></message>
<message><source>无法显示三维视图</source><translation>No se puede mostrar la vista 3D</translation></message>
<message><source>无法显示此点云</source><translation>No se puede mostrar esta nube de puntos</translation></message>
<message><source>无法读取项目列表</source><translation>No se pudieron leer los proyectos</translation></message>
<message><source>无解</source><translation>Sin solución</translation></message>
<message><source>时间间隔</source><translation>Intervalo de tiempo</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>¿Escribirnos a {0}?</translation></message>
<message><source>是否安装固件？</source><translation>¿Instalar el firmware?</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>¿Llamarnos al {0}?</translation></message>
<message><source>显示</source><translation>Vista</translation></message>
<message><source>显示设置</source><translation>Ajustes de vista</translation></message>
<message><source>暂无可选项目</source><translation>No hay proyectos</translation></message>
<message><source>暂无已存账号</source><translation>No hay cuentas guardadas</translation></message>
<message><source>暂无挂载点</source><translation>No hay puntos de montaje</translation></message>
<message><source>暂无控制点</source><translation>Aún no hay puntos</translation></message>
<message><source>暂无此故障的说明</source><translation>No hay descripción de este fallo.</translation></message>
<message><source>暂无项目</source><translation>Aún no hay proyectos</translation></message>
<message><source>更新</source><translation>Actualizar</translation></message>
<message><source>替换</source><translation>Reemplazar</translation></message>
<message><source>替换手机上的副本？</source><translation>¿Reemplazar la copia del teléfono?</translation></message>
<message><source>最大点数</source><translation>Máximo de puntos</translation></message>
<message><source>最新在前</source><translation>Recientes primero</translation></message>
<message><source>最新版本：</source><translation>Última versión: </translation></message>
<message><source>最早在前</source><translation>Antiguos primero</translation></message>
<message><source>有可用更新</source><translation>Hay una actualización</translation></message>
<message><source>服务器</source><translation>Servidor</translation></message>
<message><source>未插入SD卡</source><translation>Sin tarjeta SD</translation></message>
<message><source>未插入TF卡</source><translation>Sin tarjeta TF</translation></message>
<message><source>未收到设备状态</source><translation>El escáner no informa de su estado</translation></message>
<message><source>未知</source><translation>Desconocido</translation></message>
<message><source>未设置</source><translation>Sin configurar</translation></message>
<message><source>未连接</source><translation>Sin conexión</translation></message>
<message><source>本地剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>· En el teléfono: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>权限</source><translation>Acceso</translation></message>
<message><source>查找设备</source><translation>Buscar dispositivo</translation></message>
<message><source>查看和管理项目</source><translation>Ver y gestionar proyectos</translation></message>
<message><source>格式化失败，请手动格式化为NTFS格式！</source><translation>Error al formatear. Formatee la tarjeta como NTFS en un ordenador</translation></message>
<message><source>格式化存储卡</source><translation>Formatear tarjeta</translation></message>
<message><source>格式化存储卡？</source><translation>¿Formatear la tarjeta SD?</translation></message>
<message><source>格式化将清除卡内所有数据！请谨慎选择！</source><translation>El formateo borra todos los datos de la tarjeta. No se puede deshacer.</translation></message>
<message><source>检测到回环</source><translation>Bucle cerrado</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>El firmware {0} está listo en el teléfono.&#13;&#10;El escáner tiene {1}.</translation></message>
<message><source>椭球高：</source><translation>Altura elipsoidal: </translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>正在保存项目</source><translation>Guardando el proyecto</translation></message>
<message><source>正在初始化</source><translation>Iniciando</translation></message>
<message><source>正在安装，请稍候</source><translation>Instalando. Espere</translation></message>
<message><source>正在格式化中...&#13;&#10;请勿进行操作</source><translation>Formateando…&#10;No use el escáner</translation></message>
<message><source>正在识别扫描仪…</source><translation>Identificando el escáner…</translation></message>
<message><source>此模块没有更多数据</source><translation>Este módulo no tiene lecturas</translation></message>
<message><source>此点云不完整：文件只有 {0} 个点，应有 {1} 个</source><translation>Esta nube está incompleta: el archivo tiene {0} de sus {1} puntos</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>Este dispositivo no admite OpenGL ES 3.1. El escaneo no se ve afectado.</translation></message>
<message><source>每次开始扫描时也会发送给设备</source><translation>También se envía al escáner al iniciar cada escaneo</translation></message>
<message><source>测试点云</source><translation>Nube de prueba</translation></message>
<message><source>浮点解</source><translation>Flotante</translation></message>
<message><source>添加失败！</source><translation>¡No se añadió el punto!</translation></message>
<message><source>添加控制点</source><translation>Añadir punto</translation></message>
<message><source>清空</source><translation>Borrar</translation></message>
<message><source>清除已保存的连接方式</source><translation>Olvidar el tipo de conexión</translation></message>
<message><source>温度</source><translation>Temperatura</translation></message>
<message><source>点云</source><translation>Nube de puntos</translation></message>
<message><source>点云话题</source><translation>Tema de la nube</translation></message>
<message><source>点大小</source><translation>Tamaño de punto</translation></message>
<message><source>版本与更新</source><translation>Actualizaciones</translation></message>
<message><source>状态</source><translation>Estado</translation></message>
<message><source>球体</source><translation>Esfera</translation></message>
<message><source>生产日期</source><translation>Fecha de fabricación</translation></message>
<message><source>电压</source><translation>Tensión</translation></message>
<message><source>电池电量不足{0}%&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Batería al {0}% o menos&#10;Se guardará y detendrá en &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>电流</source><translation>Corriente</translation></message>
<message><source>电话支持</source><translation>Llamar a soporte</translation></message>
<message><source>电量</source><translation>Batería</translation></message>
<message><source>相册</source><translation>Álbum</translation></message>
<message><source>相机</source><translation>Cámara</translation></message>
<message><source>相机保存配置失败！</source><translation>No se pudieron aplicar los ajustes de guardado de fotos.</translation></message>
<message><source>相机设置</source><translation>Ajustes de cámara</translation></message>
<message><source>相机配置失败！</source><translation>No se pudieron aplicar los ajustes de cámara.</translation></message>
<message><source>相机配置成功！</source><translation>Ajustes de cámara aplicados.</translation></message>
<message><source>真彩色</source><translation>Color real</translation></message>
<message><source>硬件版本</source><translation>Versión de hardware</translation></message>
<message><source>确定</source><translation>Aceptar</translation></message>
<message><source>禁用区域</source><translation>Prohibida</translation></message>
<message><source>移动距离</source><translation>Distancia recorrida</translation></message>
<message><source>移动速度过快</source><translation>Movimiento demasiado rápido</translation></message>
<message><source>稍后</source><translation>Más tarde</translation></message>
<message><source>空竹</source><translation>Diábolo</translation></message>
<message><source>端口</source><translation>Puerto</translation></message>
<message><source>第一人称</source><translation>Primera persona</translation></message>
<message><source>第三人称</source><translation>Tercera persona</translation></message>
<message><source>系统信息</source><translation>Información del sistema</translation></message>
<message><source>系统版本</source><translation>Versión del sistema</translation></message>
<message><source>纬度：</source><translation>Latitud: </translation></message>
<message><source>经度：</source><translation>Longitud: </translation></message>
<message><source>结果未知，请稍候</source><translation>Aún no se sabe. Espere</translation></message>
<message><source>续扫状态</source><translation>Reanudación: </translation></message>
<message><source>网络异常</source><translation>Problema de red</translation></message>
<message><source>网络测试</source><translation>Probar la red</translation></message>
<message><source>联系我们</source><translation>Contacto</translation></message>
<message><source>自动停止失败</source><translation>La parada automática falló</translation></message>
<message><source>自定义</source><translation>Personalizada</translation></message>
<message><source>自由视角</source><translation>Libre</translation></message>
<message><source>获取</source><translation>Buscar</translation></message>
<message><source>获取作业报告失败</source><translation>No se pudo obtener el informe</translation></message>
<message><source>获取网关</source><translation>Obtener puerta de enlace</translation></message>
<message><source>蓝牙</source><translation>Bluetooth</translation></message>
<message><source>视角</source><translation>Punto de vista</translation></message>
<message><source>角度间隔</source><translation>Intervalo de ángulo</translation></message>
<message><source>解状态</source><translation>Solución</translation></message>
<message><source>设备&lt;color=#{0}&gt;未插入SD卡&lt;/color&gt;</source><translation>Escáner: &lt;color=#{0}&gt;sin tarjeta SD&lt;/color&gt;</translation></message>
<message><source>设备上没有项目，或未能读取项目列表</source><translation>El escáner no tiene ninguno o no envió su lista</translation></message>
<message><source>设备健康</source><translation>Estado del escáner</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>Libre en el escáner: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;未知&lt;/color&gt;</source><translation>Libre en el escáner: &lt;color=#{0}&gt;desconocido&lt;/color&gt;</translation></message>
<message><source>设备存储空间不足</source><translation>Memoria del escáner llena</translation></message>
<message><source>设备存储空间不足，数据强制保存中</source><translation>Memoria llena. Guardando ahora</translation></message>
<message><source>设备将重启，升级是否生效以其报告的版本为准</source><translation>El escáner se reinicia. Si la actualización surtió efecto se verá cuando informe de su versión.</translation></message>
<message><source>设备就绪</source><translation>Listo</translation></message>
<message><source>设备就绪时才能修改这些设置</source><translation>Estos ajustes solo se pueden cambiar con el escáner listo</translation></message>
<message><source>设备接口文档</source><translation>Documentación de la API del escáner</translation></message>
<message><source>设备断连，请连接设备</source><translation>Sin conexión. Conecte el escáner</translation></message>
<message><source>设备旋转过快</source><translation>Giro demasiado rápido</translation></message>
<message><source>设备未插入TF卡</source><translation>El escáner no tiene tarjeta TF</translation></message>
<message><source>设备标记</source><translation>Marcador del escáner</translation></message>
<message><source>设备版本：</source><translation>En el escáner: </translation></message>
<message><source>设备版本：{0}，可能仍在安装 {1}</source><translation>En el escáner: {0}, quizá aún instalando {1}</translation></message>
<message><source>设备网络</source><translation>Dispositivo</translation></message>
<message><source>设备自检中</source><translation>Autodiagnóstico en curso</translation></message>
<message><source>设备连接已断开</source><translation>Dispositivo desconectado</translation></message>
<message><source>设置文件无法读取，已恢复默认设置。原文件保存为 {0}。</source><translation>No se pudieron leer los ajustes y se han restablecido. El archivo anterior se guarda como {0}.</translation></message>
<message><source>语言</source><translation>Idioma</translation></message>
<message><source>请保持设备静止，直到开始采集</source><translation>No mueva el escáner hasta que empiece el escaneo</translation></message>
<message><source>请先下载项目，再回放其点云。</source><translation>Descargue un proyecto para reproducir su nube de puntos.</translation></message>
<message><source>请先连接扫描仪</source><translation>Conecte antes el escáner</translation></message>
<message><source>请勿使用VPN</source><translation>Desactive la VPN.</translation></message>
<message><source>请勿关闭设备或取出SD卡</source><translation>No apague el escáner ni extraiga la tarjeta SD</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>No cierre la aplicación. Tras la descarga, conecte el escáner y se ofrecerá la actualización.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Elija la red adecuada en los ajustes de Wi-Fi.</translation></message>
<message><source>请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。</source><translation>Póngalo sobre una superficie firme, orientado hacia una zona con muchos detalles. No lo mueva ni lo tape mientras se inicia.</translation></message>
<message><source>请开启流量！</source><translation>Active los datos móviles.</translation></message>
<message><source>请检查与扫描仪的连接，然后刷新。</source><translation>Compruebe la conexión con el escáner y actualice.</translation></message>
<message><source>请输入服务器！</source><translation>Introduzca el servidor.</translation></message>
<message><source>请输入端口！</source><translation>Introduzca el puerto.</translation></message>
<message><source>请选择要续扫的项目</source><translation>Elija el proyecto que desea continuar</translation></message>
<message><source>读写</source><translation>Lectura y escritura</translation></message>
<message><source>调试</source><translation>Depuración</translation></message>
<message><source>账号</source><translation>Usuario</translation></message>
<message><source>账号类型</source><translation>Tipo de cuenta</translation></message>
<message><source>距离间隔</source><translation>Intervalo de distancia</translation></message>
<message><source>跟随手机</source><translation>Como el teléfono</translation></message>
<message><source>跟随设备</source><translation>Automática</translation></message>
<message><source>返回</source><translation>Atrás</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>连接方式</source><translation>Tipo de conexión</translation></message>
<message><source>选择挂载点</source><translation>Elija un punto de montaje</translation></message>
<message><source>选择项目</source><translation>Elegir proyecto</translation></message>
<message><source>通过usb连接设备</source><translation>Conectar por USB</translation></message>
<message><source>通过wifi连接设备</source><translation>Conectar por Wi-Fi</translation></message>
<message><source>通过蓝牙连接设备</source><translation>Conectar por Bluetooth</translation></message>
<message><source>邮件支持</source><translation>Escribir a soporte</translation></message>
<message><source>部分保存的数据无法读取</source><translation>No se pudieron leer algunos datos guardados</translation></message>
<message><source>配准失败</source><translation>Registro fallido</translation></message>
<message><source>配准失败提示</source><translation>No se pudo alinear el escaneo con el proyecto base. ¿Detener el escaneo?</translation></message>
<message><source>配准成功</source><translation>Registro correcto</translation></message>
<message><source>配准成功提示</source><translation>Alineado con el proyecto base. Siga escaneando.</translation></message>
<message><source>采集完成</source><translation>Completado</translation></message>
<message><source>采集过程中请保持设备静止</source><translation>No mueva el escáner durante la medición</translation></message>
<message><source>采集进度</source><translation>Progreso</translation></message>
<message><source>里程计话题</source><translation>Tema de odometría</translation></message>
<message><source>重启后生效</source><translation>Tras reiniciar</translation></message>
<message><source>重命名</source><translation>Renombrar</translation></message>
<message><source>重命名失败</source><translation>No se pudo renombrar el proyecto</translation></message>
<message><source>问题反馈</source><translation>Comentarios</translation></message>
<message><source>隐私政策</source><translation>Aviso de privacidad</translation></message>
<message><source>雷达型号</source><translation>Modelo de LiDAR</translation></message>
<message><source>非法区域，禁用RTK！</source><translation>Zona restringida: RTK desactivado.</translation></message>
<message><source>项目名称</source><translation>Nombre del proyecto</translation></message>
<message><source>项目大小</source><translation>Tamaño</translation></message>
<message><source>项目已保存到设备。</source><translation>El proyecto se ha guardado en el escáner.</translation></message>
<message><source>预载版本：</source><translation>En el teléfono: </translation></message>
<message><source>高度</source><translation>Altura</translation></message>
</context>
</TS>
