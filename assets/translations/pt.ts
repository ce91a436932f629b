<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Modo GPS PPS</translation></message>
<message><source>RTCM数据源</source><translation>Fonte RTCM</translation></message>
<message><source>USB网络测试</source><translation>Teste de rede USB</translation></message>
<message><source>关闭</source><translation>Fechar</translation></message>
<message><source>准备中</source><translation>Preparando</translation></message>
<message><source>单点解</source><translation>Autônoma</translation></message>
<message><source>发送模拟GGA</source><translation>Enviar GGA de teste</translation></message>
<message><source>发送模拟RTCM</source><translation>Enviar RTCM de teste</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>启用续扫</source><translation>Permitir retomar varreduras</translation></message>
<message><source>固定解</source><translation>Fixa</translation></message>
<message><source>处理中</source><translation>Processando</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Ative os dados móveis para usar o RTK.</translation></message>
<message><source>差分解</source><translation>Diferencial</translation></message>
<message><source>异常</source><translation>Anormal</translation></message>
<message><source>惯导模式</source><translation>Modo inercial</translation></message>
<message><source>手动输入模式</source><translation>Entrada manual</translation></message>
<message><source>手机网络</source><translation>Telefone</translation></message>
<message><source>收集中</source><translation>Coletando</translation></message>
<message><source>无解</source><translation>Sem solução</translation></message>
<message><source>暂无挂载点</source><translation>Nenhum ponto de montagem</translation></message>
<message><source>未知</source><translation>Desconhecido</translation></message>
<message><source>未连接</source><translation>Não conectado</translation></message>
<message><source>查找设备</source><translation>Procurar dispositivo</translation></message>
<message><source>模拟器模式</source><translation>Modo simulador</translation></message>
<message><source>浮点解</source><translation>Flutuante</translation></message>
<message><source>清空</source><translation>Limpar</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Proibida</translation></message>
<message><source>网络异常</source><translation>Problema de rede</translation></message>
<message><source>获取网关</source><translation>Obter gateway</translation></message>
<message><source>设备网络</source><translation>Dispositivo</translation></message>
<message><source>设备连接已断开</source><translation>Dispositivo desconectado</translation></message>
<message><source>请勿使用VPN</source><translation>Desative a VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Escolha a rede correta nas configurações de Wi-Fi.</translation></message>
<message><source>跟随设备</source><translation>Padrão</translation></message>
<message><source>返回</source><translation>Voltar</translation></message>
<message><source>连接中</source><translation>Conectando</translation></message>
<message><source>连接成功</source><translation>Conectado</translation></message>
<message><source>选择挂载点</source><translation>Escolha um ponto de montagem</translation></message>
<message><source>配准失败</source><translation>Falha no registro</translation></message>
<message><source>配准成功</source><translation>Registro concluído</translation></message>
<message><source>项目名称</source><translation>Nome do projeto</translation></message>
</context>
</TS>
