<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>Mode GPS PPS</translation></message>
<message><source>RTCM数据源</source><translation>Source RTCM</translation></message>
<message><source>USB网络测试</source><translation>Test du réseau USB</translation></message>
<message><source>关闭</source><translation>Fermer</translation></message>
<message><source>准备中</source><translation>Préparation</translation></message>
<message><source>单点解</source><translation>Autonome</translation></message>
<message><source>发送模拟GGA</source><translation>Envoyer des GGA de test</translation></message>
<message><source>发送模拟RTCM</source><translation>Envoyer un RTCM de test</translation></message>
<message><source>取消</source><translation>Annuler</translation></message>
<message><source>启用续扫</source><translation>Activer la reprise de scan</translation></message>
<message><source>固定解</source><translation>Fixe</translation></message>
<message><source>处理中</source><translation>Traitement</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Activez les données mobiles pour utiliser le RTK.</translation></message>
<message><source>差分解</source><translation>Différentielle</translation></message>
<message><source>异常</source><translation>Anomalie</translation></message>
<message><source>惯导模式</source><translation>Mode inertiel</translation></message>
<message><source>手动输入模式</source><translation>Saisie manuelle</translation></message>
<message><source>手机网络</source><translation>Téléphone</translation></message>
<message><source>收集中</source><translation>Acquisition</translation></message>
<message><source>无解</source><translation>Aucune solution</translation></message>
<message><source>暂无挂载点</source><translation>Aucun point de montage</translation></message>
<message><source>未知</source><translation>Inconnu</translation></message>
<message><source>未连接</source><translation>Non connecté</translation></message>
<message><source>查找设备</source><translation>Chercher l’appareil</translation></message>
<message><source>模拟器模式</source><translation>Mode simulateur</translation></message>
<message><source>浮点解</source><translation>Flottante</translation></message>
<message><source>清空</source><translation>Effacer</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Interdite</translation></message>
<message><source>网络异常</source><translation>Problème de réseau</translation></message>
<message><source>获取网关</source><translation>Obtenir la passerelle</translation></message>
<message><source>设备网络</source><translation>Appareil</translation></message>
<message><source>设备连接已断开</source><translation>Appareil déconnecté</translation></message>
<message><source>请勿使用VPN</source><translation>Veuillez désactiver le VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Choisissez le bon réseau dans les réglages Wi-Fi.</translation></message>
<message><source>跟随设备</source><translation>Par défaut</translation></message>
<message><source>返回</source><translation>Retour</translation></message>
<message><source>连接中</source><translation>Connexion en cours</translation></message>
<message><source>连接成功</source><translation>Connecté</translation></message>
<message><source>选择挂载点</source><translation>Choisir un point de montage</translation></message>
<message><source>配准失败</source><translation>Échec du recalage</translation></message>
<message><source>配准成功</source><translation>Recalage réussi</translation></message>
<message><source>项目名称</source><translation>Nom du projet</translation></message>
</context>
</TS>
