<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Режим GPS PPS</translation></message>
<message><source>RTCM数据源</source><translation>Источник RTCM</translation></message>
<message><source>USB网络测试</source><translation>Проверка сети USB</translation></message>
<message><source>关闭</source><translation>Закрыть</translation></message>
<message><source>准备中</source><translation>Подготовка</translation></message>
<message><source>单点解</source><translation>Автономное</translation></message>
<message><source>发送模拟GGA</source><translation>Отправлять тестовые GGA</translation></message>
<message><source>发送模拟RTCM</source><translation>Отправить тестовый RTCM</translation></message>
<message><source>取消</source><translation>Отмена</translation></message>
<message><source>启用续扫</source><translation>Продолжение сканирования</translation></message>
<message><source>固定解</source><translation>Фиксированное</translation></message>
<message><source>处理中</source><translation>Обработка</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Для работы RTK включите мобильные данные.</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>Сбой</translation></message>
<message><source>惯导模式</source><translation>Инерциальный режим</translation></message>
<message><source>手动输入模式</source><translation>Ручной ввод</translation></message>
<message><source>手机网络</source><translation>Телефон</translation></message>
<message><source>收集中</source><translation>Сбор данных</translation></message>
<message><source>无解</source><translation>Нет решения</translation></message>
<message><source>暂无挂载点</source><translation>Нет точек подключения</translation></message>
<message><source>未知</source><translation>Неизвестно</translation></message>
<message><source>未连接</source><translation>Не подключено</translation></message>
<message><source>查找设备</source><translation>Найти устройство</translation></message>
<message><source>模拟器模式</source><translation>Режим симуляции</translation></message>
<message><source>浮点解</source><translation>Плавающее</translation></message>
<message><source>清空</source><translation>Очистить</translation></message>
<message><source>确定</source><translation>ОК</translation></message>
<message><source>禁用区域</source><translation>Запрещён</translation></message>
<message><source>网络异常</source><translation>Проблема с сетью</translation></message>
<message><source>获取网关</source><translation>Получить шлюз</translation></message>
<message><source>设备网络</source><translation>Устройство</translation></message>
<message><source>设备连接已断开</source><translation>Связь с устройством потеряна</translation></message>
<message><source>请勿使用VPN</source><translation>Отключите VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Выберите нужную сеть в настройках Wi-Fi.</translation></message>
<message><source>跟随设备</source><translation>Авто</translation></message>
<message><source>返回</source><translation>Назад</translation></message>
<message><source>连接中</source><translation>Подключение</translation></message>
<message><source>连接成功</source><translation>Подключено</translation></message>
<message><source>选择挂载点</source><translation>Выберите точку подключения</translation></message>
<message><source>配准失败</source><translation>Ошибка сшивки</translation></message>
<message><source>配准成功</source><translation>Сшивка выполнена</translation></message>
<message><source>项目名称</source><translation>Название проекта</translation></message>
</context>
</TS>
