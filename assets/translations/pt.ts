<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Modo GPS PPS</translation></message>
<message><source>关闭</source><translation>Fechar</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>单点解</source><translation>Autônoma</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>固定解</source><translation>Fixa</translation></message>
<message><source>处理中</source><translation>Processando</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>异常</source><translation>Anormal</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>收集中</source><translation>Coletando</translation></message>
<message><source>无解</source><translation>Sem solução</translation></message>
<message><source>未知</source><translation>Desconhecido</translation></message>
<message><source>未连接</source><translation>Não conectado</translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>浮点解</source><translation>Flutuante</translation></message>
<message><source>清空</source><translation>Limpar</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>返回</source><translation>Voltar</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>配准失败</source><translation>Falha no registro</translation></message>
<message><source>配准成功</source><translation>Registro concluído</translation></message>
<message><source>项目名称</source><translation>Nome do projeto</translation></message>
</context>
</TS>
