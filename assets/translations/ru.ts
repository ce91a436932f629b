<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
<name>App</name>
<message><source>CPU使用率</source><translation>Загрузка ЦП</translation></message>
<message><source>CPU温度</source><translation>Температура ЦП</translation></message>
<message><source>GPS PPS模式</source><translation>Режим GPS PPS</translation></message>
<message><source>Hms剩余空间</source><translation>Свободно</translation></message>
<message><source>Hms存储</source><translation>Память</translation></message>
<message><source>Hms异常</source><translation>Сбой</translation></message>
<message><source>Hms无数据</source><translation>Нет данных</translation></message>
<message><source>Hms正常</source><translation>Норма</translation></message>
<message><source>Hms电池</source><translation>Батарея</translation></message>
<message><source>Hms相机</source><translation>Камера</translation></message>
<message><source>Hms设备</source><translation>Сканер</translation></message>
<message><source>Hms雷达</source><translation>Лидар</translation></message>
<message><source>RTCM数据源</source><translation>Источник RTCM</translation></message>
<message><source>USB网络测试</source><translation>Проверка сети USB</translation></message>
<message><source>上电次数</source><translation>Число запусков</translation></message>
<message><source>关闭</source><translation>Закрыть</translation></message>
<message><source>内核版本</source><translation>Версия ядра</translation></message>
<message><source>内置</source><translation>Встроенная память</translation></message>
<message><source>写</source><translation>Запись</translation></message>
<message><source>准备中</source><translation>Подготовка</translation></message>
<message><source>单点解</source><translation>Автономное</translation></message>
<message><source>发送模拟GGA</source><translation>Отправлять тестовые GGA</translation></message>
<message><source>发送模拟RTCM</source><translation>Отправить тестовый RTCM</translation></message>
<message><source>取消</source><translation>Отмена</translation></message>
<message><source>启用续扫</source><translation>Продолжение сканирования</translation></message>
<message><source>固件版本</source><translation>Версия прошивки</translation></message>
<message><source>固定解</source><translation>Фиксированное</translation></message>
<message><source>处理中</source><translation>Обработка</translation></message>
<message><source>外置</source><translation>Карта памяти</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Для работы RTK включите мобильные данные.</translation></message>
<message><source>存储路径</source><translation>Место записи</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>开机次数</source><translation>Число включений</translation></message>
<message><source>异常</source><translation>Сбой</translation></message>
<message><source>循环次数</source><translation>Циклы заряда</translation></message>
<message><source>总作业时长</source><translation>Общее время работы</translation></message>
<message><source>总作业距离</source><translation>Общее расстояние</translation></message>
<message><source>惯导模式</source><translation>Инерциальный режим</translation></message>
<message><source>手动输入模式</source><translation>Ручной ввод</translation></message>
<message><source>手机网络</source><translation>Телефон</translation></message>
<message><source>收集中</source><translation>Сбор данных</translation></message>
<message><source>故障详情</source><translation>Подробнее</translation></message>
<message><source>无</source><translation>Нет</translation></message>
<message><source>无解</source><translation>Нет решения</translation></message>
<message><source>暂无挂载点</source><translation>Нет точек подключения</translation></message>
<message><source>暂无此故障的说明</source><translation>Описание этого сбоя недоступно.</translation></message>
<message><source>未插入TF卡</source><translation>Нет TF-карты</translation></message>
<message><source>未收到设备状态</source><translation>Нет данных от сканера</translation></message>
<message><source>未知</source><translation>Неизвестно</translation></message>
<message><source>未连接</source><translation>Не подключено</translation></message>
<message><source>权限</source><translation>Доступ</translation></message>
<message><source>查找设备</source><translation>Найти устройство</translation></message>
<message><source>模拟器模式</source><translation>Режим симуляции</translation></message>
<message><source>此模块没有更多数据</source><translation>У этого модуля нет показаний</translation></message>
<message><source>浮点解</source><translation>Плавающее</translation></message>
<message><source>清空</source><translation>Очистить</translation></message>
<message><source>温度</source><translation>Температура</translation></message>
<message><source>状态</source><translation>Состояние</translation></message>
<message><source>生产日期</source><translation>Дата выпуска</translation></message>
<message><source>电压</source><translation>Напряжение</translation></message>
<message><source>电流</source><translation>Ток</translation></message>
<message><source>电量</source><translation>Заряд</translation></message>
<message><source>硬件版本</source><translation>Аппаратная версия</translation></message>
<message><source>确定</source><translation>ОК</translation></message>
<message><source>禁用区域</source><translation>Запрещён</translation></message>
<message><source>系统版本</source><translation>Версия системы</translation></message>
<message><source>网络异常</source><translation>Проблема с сетью</translation></message>
<message><source>获取网关</source><translation>Получить шлюз</translation></message>
<message><source>解状态</source><translation>Тип решения</translation></message>
<message><source>设备健康</source><translation>Состояние сканера</translation></message>
<message><source>设备未插入TF卡</source><translation>В сканере нет TF-карты</translation></message>
<message><source>设备网络</source><translation>Устройство</translation></message>
<message><source>设备连接已断开</source><translation>Связь с устройством потеряна</translation></message>
<message><source>请勿使用VPN</source><translation>Отключите VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Выберите нужную сеть в настройках Wi-Fi.</translation></message>
<message><source>读写</source><translation>Чтение и запись</translation></message>
<message><source>跟随设备</source><translation>Авто</translation></message>
<message><source>返回</source><translation>Назад</translation></message>
<message><source>连接中</source><translation>Подключение</translation></message>
<message><source>连接成功</source><translation>Подключено</translation></message>
<message><source>选择挂载点</source><translation>Выберите точку подключения</translation></message>
<message><source>配准失败</source><translation>Ошибка сшивки</translation></message>
<message><source>配准成功</source><translation>Сшивка выполнена</translation></message>
<message><source>雷达型号</source><translation>Модель лидара</translation></message>
<message><source>项目名称</source><translation>Название проекта</translation></message>
</context>
</TS>
