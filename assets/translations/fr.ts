<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
<name>App</name>
<message><source>CPU使用率</source><translation>Utilisation du CPU</translation></message>
<message><source>CPU温度</source><translation>Température du CPU</translation></message>
<message><source>GPS PPS模式</source><translation>Mode GPS PPS</translation></message>
<message><source>Hms剩余空间</source><translation>Espace libre</translation></message>
<message><source>Hms存储</source><translation>Stockage</translation></message>
<message><source>Hms异常</source><translation>Anormal</translation></message>
<message><source>Hms无数据</source><translation>Aucune donnée</translation></message>
<message><source>Hms正常</source><translation>Normal</translation></message>
<message><source>Hms电池</source><translation>Batterie</translation></message>
<message><source>Hms相机</source><translation>Caméra</translation></message>
<message><source>Hms设备</source><translation>Scanner</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>RTCM数据源</source><translation>Source RTCM</translation></message>
<message><source>USB网络测试</source><translation>Test du réseau USB</translation></message>
<message><source>上电次数</source><translation>Mises sous tension</translation></message>
<message><source>关闭</source><translation>Fermer</translation></message>
<message><source>内核版本</source><translation>Version du noyau</translation></message>
<message><source>内置</source><translation>Interne</translation></message>
<message><source>写</source><translation>Écriture</translation></message>
<message><source>准备中</source><translation>Préparation</translation></message>
<message><source>单点解</source><translation>Autonome</translation></message>
<message><source>发送模拟GGA</source><translation>Envoyer des GGA de test</translation></message>
<message><source>发送模拟RTCM</source><translation>Envoyer un RTCM de test</translation></message>
<message><source>取消</source><translation>Annuler</translation></message>
<message><source>启用续扫</source><translation>Activer la reprise de scan</translation></message>
<message><source>固件版本</source><translation>Version du firmware</translation></message>
<message><source>固定解</source><translation>Fixe</translation></message>
<message><source>处理中</source><translation>Traitement</translation></message>
<message><source>外置</source><translation>Externe</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Activez les données mobiles pour utiliser le RTK.</translation></message>
<message><source>存储路径</source><translation>Emplacement</translation></message>
<message><source>差分解</source><translation>Différentielle</translation></message>
<message><source>开机次数</source><translation>Mises en marche</translation></message>
<message><source>异常</source><translation>Anomalie</translation></message>
<message><source>循环次数</source><translation>Cycles de charge</translation></message>
<message><source>总作业时长</source><translation>Temps de travail total</translation></message>
<message><source>总作业距离</source><translation>Distance totale</translation></message>
<message><source>惯导模式</source><translation>Mode inertiel</translation></message>
<message><source>手动输入模式</source><translation>Saisie manuelle</translation></message>
<message><source>手机网络</source><translation>Téléphone</translation></message>
<message><source>收集中</source><translation>Acquisition</translation></message>
<message><source>故障详情</source><translation>Détails du défaut</translation></message>
<message><source>无</source><translation>Aucun</translation></message>
<message><source>无解</source><translation>Aucune solution</translation></message>
<message><source>暂无挂载点</source><translation>Aucun point de montage</translation></message>
<message><source>暂无此故障的说明</source><translation>Aucune description de ce défaut n’est disponible.</translation></message>
<message><source>未插入TF卡</source><translation>Aucune carte TF</translation></message>
<message><source>未收到设备状态</source><translation>Aucun état reçu du scanner</translation></message>
<message><source>未知</source><translation>Inconnu</translation></message>
<message><source>未连接</source><translation>Non connecté</translation></message>
<message><source>权限</source><translation>Accès</translation></message>
<message><source>查找设备</source><translation>Chercher l’appareil</translation></message>
<message><source>模拟器模式</source><translation>Mode simulateur</translation></message>
<message><source>此模块没有更多数据</source><translation>Ce module ne fournit aucune mesure</translation></message>
<message><source>浮点解</source><translation>Flottante</translation></message>
<message><source>清空</source><translation>Effacer</translation></message>
<message><source>温度</source><translation>Température</translation></message>
<message><source>状态</source><translation>État</translation></message>
<message><source>生产日期</source><translation>Date de fabrication</translation></message>
<message><source>电压</source><translation>Tension</translation></message>
<message><source>电流</source><translation>Courant</translation></message>
<message><source>电量</source><translation>Batterie</translation></message>
<message><source>硬件版本</source><translation>Version matérielle</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Interdite</translation></message>
<message><source>系统版本</source><translation>Version du système</translation></message>
<message><source>网络异常</source><translation>Problème de réseau</translation></message>
<message><source>获取网关</source><translation>Obtenir la passerelle</translation></message>
<message><source>解状态</source><translation>Solution</translation></message>
<message><source>设备健康</source><translation>État du scanner</translation></message>
<message><source>设备未插入TF卡</source><translation>Aucune carte TF dans le scanner</translation></message>
<message><source>设备网络</source><translation>Appareil</translation></message>
<message><source>设备连接已断开</source><translation>Appareil déconnecté</translation></message>
<message><source>请勿使用VPN</source><translation>Veuillez désactiver le VPN.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Choisissez le bon réseau dans les réglages Wi-Fi.</translation></message>
<message><source>读写</source><translation>Lecture et écriture</translation></message>
<message><source>跟随设备</source><translation>Par défaut</translation></message>
<message><source>返回</source><translation>Retour</translation></message>
<message><source>连接中</source><translation>Connexion en cours</translation></message>
<message><source>连接成功</source><translation>Connecté</translation></message>
<message><source>选择挂载点</source><translation>Choisir un point de montage</translation></message>
<message><source>配准失败</source><translation>Échec du recalage</translation></message>
<message><source>配准成功</source><translation>Recalage réussi</translation></message>
<message><source>雷达型号</source><translation>Modèle de LiDAR</translation></message>
<message><source>项目名称</source><translation>Nom du projet</translation></message>
</context>
</TS>
