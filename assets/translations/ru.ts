<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Режим GPS PPS</translation></message>
<message><source>关闭</source><translation>Закрыть</translation></message>
<message><source>准备中</source><translation>Подготовка</translation></message>
<message><source>单点解</source><translation>Автономное</translation></message>
<message><source>取消</source><translation>Отмена</translation></message>
<message><source>固定解</source><translation>Фиксированное</translation></message>
<message><source>处理中</source><translation>Обработка</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>Сбой</translation></message>
<message><source>惯导模式</source><translation>Инерциальный режим</translation></message>
<message><source>手动输入模式</source><translation>Ручной ввод</translation></message>
<message><source>收集中</source><translation>Сбор данных</translation></message>
<message><source>无解</source><translation>Нет решения</translation></message>
<message><source>未知</source><translation>Неизвестно</translation></message>
<message><source>未连接</source><translation>Не подключено</translation></message>
<message><source>模拟器模式</source><translation>Режим симуляции</translation></message>
<message><source>浮点解</source><translation>Плавающее</translation></message>
<message><source>清空</source><translation>Очистить</translation></message>
<message><source>确定</source><translation>ОК</translation></message>
<message><source>返回</source><translation>Назад</translation></message>
<message><source>连接中</source><translation>Подключение</translation></message>
<message><source>连接成功</source><translation>Подключено</translation></message>
<message><source>配准失败</source><translation>Ошибка сшивки</translation></message>
<message><source>配准成功</source><translation>Сшивка выполнена</translation></message>
<message><source>项目名称</source><translation>Название проекта</translation></message>
</context>
</TS>
