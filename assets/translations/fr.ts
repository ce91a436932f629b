<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
<name>App</name>
<message><source>4G信号</source><translation>Signal 4G</translation></message>
<message><source>4G信号强度：{0}</source><translation>Force du signal 4G : {0}</translation></message>
<message><source>4G模块异常</source><translation>Défaut du module 4G</translation></message>
<message><source>CPU使用率</source><translation>Utilisation du CPU</translation></message>
<message><source>CPU温度</source><translation>Température du CPU</translation></message>
<message><source>GPS PPS模式</source><translation>Mode GPS PPS</translation></message>
<message><source>Hms剩余空间</source><translation>Espace libre</translation></message>
<message><source>Hms存储</source><translation>Stockage</translation></message>
<message><source>Hms异常</source><translation>Anormal</translation></message>
<message><source>Hms无数据</source><translation>Inconnu</translation></message>
<message><source>Hms正常</source><translation>Normal</translation></message>
<message><source>Hms电池</source><translation>Batterie</translation></message>
<message><source>Hms相机</source><translation>Caméra</translation></message>
<message><source>Hms设备</source><translation>Scanner</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>LiDARMsgError</source><translation>Le LiDAR signale une erreur : le scan peut être incomplet. Vérifiez qu'il est propre et dégagé.</translation></message>
<message><source>NTRIP账号</source><translation>Compte NTRIP</translation></message>
<message><source>Project Name</source><translation>Nom du projet</translation></message>
<message><source>RTCM数据源</source><translation>Source RTCM</translation></message>
<message><source>RTK</source><translation>RTK</translation></message>
<message><source>RTK教程</source><translation>Tutoriel RTK</translation></message>
<message><source>RTK数据请求中！</source><translation>Demande des corrections RTK…</translation></message>
<message><source>RTK状态</source><translation>État RTK</translation></message>
<message><source>RTK设置</source><translation>Réglages RTK</translation></message>
<message><source>RTK账号禁用失败！</source><translation>Impossible de désactiver le compte RTK.</translation></message>
<message><source>RTK账号禁用成功！</source><translation>Compte RTK désactivé.</translation></message>
<message><source>RTK账号配置失败！</source><translation>Impossible de configurer le compte RTK.</translation></message>
<message><source>RTK账号配置成功！</source><translation>Compte RTK configuré.</translation></message>
<message><source>RecordStateError</source><translation>Scan impossible. Vérifiez la carte SD et l'espace libre</translation></message>
<message><source>RecordStateUnknow</source><translation>Le scanner n'est pas encore prêt. Patientez</translation></message>
<message><source>RecorderStatusAnormal</source><translation>Défaut de l'enregistreur</translation></message>
<message><source>RtkStatusChangeTip</source><translation>État RTK : </translation></message>
<message><source>TextConntionReminder</source><translation>Choisissez le mode de connexion</translation></message>
<message><source>USB网络测试</source><translation>Test du réseau USB</translation></message>
<message><source>Wi-Fi 设置</source><translation>Réglages Wi-Fi</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>Mises sous tension</translation></message>
<message><source>下载</source><translation>Télécharger</translation></message>
<message><source>下载固件</source><translation>Téléchargement du micrologiciel</translation></message>
<message><source>下载失败</source><translation>Échec du téléchargement</translation></message>
<message><source>下载完成</source><translation>Téléchargement terminé</translation></message>
<message><source>下载进度</source><translation>Progression</translation></message>
<message><source>不再提示此版本</source><translation>Ne plus me proposer cette version</translation></message>
<message><source>不透明度</source><translation>Opacité</translation></message>
<message><source>中国移动</source><translation>China Mobile</translation></message>
<message><source>从手机中删除？</source><translation>Supprimer du téléphone ?</translation></message>
<message><source>从扫描仪下载的项目会显示在这里。</source><translation>Les projets téléchargés depuis le scanner s’affichent ici.</translation></message>
<message><source>从扫描仪中删除？</source><translation>Supprimer du scanner ?</translation></message>
<message><source>以下RTK账号的密码无法读取，请重新输入：</source><translation>Les mots de passe de ces comptes RTK sont illisibles. Saisissez-les à nouveau :</translation></message>
<message><source>以及另外 {0} 个</source><translation>et {0} de plus</translation></message>
<message><source>作业中，禁止此操作</source><translation>Impossible pendant que le scanner travaille</translation></message>
<message><source>作业报告</source><translation>Rapport</translation></message>
<message><source>作业时间</source><translation>Durée</translation></message>
<message><source>作业距离</source><translation>Distance</translation></message>
<message><source>使用</source><translation>Utiliser</translation></message>
<message><source>使用教程</source><translation>Tutoriel</translation></message>
<message><source>保存完成</source><translation>Scan enregistré</translation></message>
<message><source>保存间隔</source><translation>Intervalle d’enregistrement</translation></message>
<message><source>修复部分已知bug</source><translation>Corrige des bogues connus</translation></message>
<message><source>倾斜角度过大</source><translation>Inclinaison trop forte</translation></message>
<message><source>停止扫描</source><translation>Arrêter le scan</translation></message>
<message><source>关于我们</source><translation>À propos de nous</translation></message>
<message><source>关闭</source><translation>Fermer</translation></message>
<message><source>内核版本</source><translation>Version du noyau</translation></message>
<message><source>内置</source><translation>Interne</translation></message>
<message><source>内部版本</source><translation>Version interne</translation></message>
<message><source>写</source><translation>Écriture</translation></message>
<message><source>准备中</source><translation>Préparation</translation></message>
<message><source>分辨率</source><translation>Résolution</translation></message>
<message><source>初始化中，请保持设备静止</source><translation>Initialisation. Ne bougez pas le scanner</translation></message>
<message><source>删除</source><translation>Supprimer</translation></message>
<message><source>删除后无法恢复：</source><translation>Suppression définitive de :</translation></message>
<message><source>删除失败！</source><translation>Échec de la suppression !</translation></message>
<message><source>删除成功！</source><translation>Supprimé !</translation></message>
<message><source>删除控制点</source><translation>Supprimer le point</translation></message>
<message><source>刷新</source><translation>Actualiser</translation></message>
<message><source>刷新失败</source><translation>Échec de l'actualisation</translation></message>
<message><source>刷新失败！</source><translation>Échec de l'actualisation !</translation></message>
<message><source>剩余电量{0}%</source><translation>Batterie à {0} %</translation></message>
<message><source>剩余电量不足</source><translation>Batterie trop faible pour scanner</translation></message>
<message><source>剩余空间</source><translation>Libre</translation></message>
<message><source>剩余空间不足</source><translation>Espace insuffisant pour scanner</translation></message>
<message><source>剩余空间不足{0}G&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Moins de {0} Go libres&#10;Enregistrement et arrêt dans &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>千寻</source><translation>Qianxun</translation></message>
<message><source>升级失败</source><translation>Échec de la mise à jour</translation></message>
<message><source>升级成功</source><translation>Mis à jour</translation></message>
<message><source>升级未生效</source><translation>La mise à jour n’a pas pris</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>Ne fermez pas l’application et ne changez pas de réseau pendant la mise à jour.</translation></message>
<message><source>升级进度</source><translation>Progression</translation></message>
<message><source>单点解</source><translation>Autonome</translation></message>
<message><source>卫星数：</source><translation>Satellites : </translation></message>
<message><source>发送模拟GGA</source><translation>Envoyer des GGA de test</translation></message>
<message><source>发送模拟RTCM</source><translation>Envoyer un RTCM de test</translation></message>
<message><source>取消</source><translation>Annuler</translation></message>
<message><source>右相机</source><translation>Cam. droite</translation></message>
<message><source>同步</source><translation>Synchroniser</translation></message>
<message><source>同步过的账号会保存在这里</source><translation>Les comptes synchronisés sont conservés ici</translation></message>
<message><source>名称只能包含英文字母、数字、汉字、空格和 _ - .</source><translation>Utilisez uniquement lettres sans accent, chiffres, caractères chinois, espaces et _ - .</translation></message>
<message><source>启用RTK</source><translation>Utiliser le RTK</translation></message>
<message><source>启用续扫</source><translation>Activer la reprise de scan</translation></message>
<message><source>回放</source><translation>Revoir</translation></message>
<message><source>固件升级</source><translation>Mise à jour du micrologiciel</translation></message>
<message><source>固件有新版本</source><translation>Nouveau micrologiciel</translation></message>
<message><source>固件版本</source><translation>Version du firmware</translation></message>
<message><source>固定解</source><translation>Fixe</translation></message>
<message><source>固定解比例</source><translation>Part de RTK fixe</translation></message>
<message><source>图像质量</source><translation>Qualité d’image</translation></message>
<message><source>图片数量</source><translation>Photos</translation></message>
<message><source>坐标框架</source><translation>Repère de référence</translation></message>
<message><source>基站连接状态：</source><translation>Station de base : </translation></message>
<message><source>处理中</source><translation>Traitement</translation></message>
<message><source>外置</source><translation>Externe</translation></message>
<message><source>失败，该名称已被使用</source><translation>Échec : ce nom est déjà utilisé</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Activez les données mobiles pour utiliser le RTK.</translation></message>
<message><source>存储路径</source><translation>Emplacement</translation></message>
<message><source>存在同名项目</source><translation>Un projet porte déjà ce nom</translation></message>
<message><source>安装</source><translation>Installer</translation></message>
<message><source>完成</source><translation>Terminé</translation></message>
<message><source>完成的扫描会显示在这里。</source><translation>Les scans terminés s’affichent ici.</translation></message>
<message><source>定时</source><translation>Par durée</translation></message>
<message><source>定距</source><translation>Par distance</translation></message>
<message><source>实时查看并录制点云</source><translation>Enregistrer et voir en direct</translation></message>
<message><source>密码</source><translation>Mot de passe</translation></message>
<message><source>导出</source><translation>Exporter</translation></message>
<message><source>将设备立于标志点上，然后添加控制点</source><translation>Posez le scanner sur un repère, puis ajoutez un point</translation></message>
<message><source>尚未连接设备</source><translation>Le scanner n’est pas connecté</translation></message>
<message><source>左相机</source><translation>Cam. gauche</translation></message>
<message><source>差分解</source><translation>Différentielle</translation></message>
<message><source>已保存到 {0}</source><translation>Enregistré dans {0}</translation></message>
<message><source>已存账号</source><translation>Comptes enregistrés</translation></message>
<message><source>已完成格式化，请重新插拔存储卡！</source><translation>Carte formatée. Retirez-la puis réinsérez-la</translation></message>
<message><source>已连接</source><translation>Connecté</translation></message>
<message><source>已选 {0} / {1}</source><translation>Sélection : {0} sur {1}</translation></message>
<message><source>帮助</source><translation>Aide</translation></message>
<message><source>应用</source><translation>Application</translation></message>
<message><source>应用有新版本</source><translation>Nouvelle version de l’application</translation></message>
<message><source>建图发生漂移</source><translation>La carte a dérivé</translation></message>
<message><source>开始扫描</source><translation>Lancer le scan</translation></message>
<message><source>开始时间</source><translation>Heure de début</translation></message>
<message><source>开机次数</source><translation>Mises en marche</translation></message>
<message><source>异常</source><translation>Anomalie</translation></message>
<message><source>强度</source><translation>Intensité</translation></message>
<message><source>当前SD卡格式不兼容，请格式化后重试</source><translation>Le format de la carte SD est incompatible. Formatez-la et réessayez</translation></message>
<message><source>当前版本：</source><translation>Version actuelle : </translation></message>
<message><source>录制中Recorder状态异常</source><translation>L'enregistreur ne fonctionne pas correctement : des données peuvent être perdues. Il est conseillé d'arrêter puis de relancer le scan.</translation></message>
<message><source>循环次数</source><translation>Cycles de charge</translation></message>
<message><source>性能</source><translation>Performances</translation></message>
<message><source>总作业时长</source><translation>Temps de travail total</translation></message>
<message><source>总作业距离</source><translation>Distance totale</translation></message>
<message><source>惯导模式</source><translation>Mode inertiel</translation></message>
<message><source>手动输入模式</source><translation>Saisie manuelle</translation></message>
<message><source>手机</source><translation>Téléphone</translation></message>
<message><source>手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。</source><translation>La copie nommée « {0} » sur le téléphone vient peut-être d'un autre projet du scanner portant ce nom. Le téléchargement la remplace.</translation></message>
<message><source>手机网络</source><translation>Téléphone</translation></message>
<message><source>打开三维视图</source><translation>Ouvrir la vue 3D</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>Allumez le scanner, puis rejoignez son réseau Wi-Fi.</translation></message>
<message><source>扫描</source><translation>Numériser</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描仪上另有 {0} 个项目无法读取，未列出</source><translation>{0} autres projets du scanner sont illisibles et ne sont pas listés</translation></message>
<message><source>扫描仪固件</source><translation>Micrologiciel</translation></message>
<message><source>扫描仪地址</source><translation>Adresse du scanner</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目</source><translation>Le scanner a refusé de supprimer {0} des projets</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目：{1}</source><translation>Le scanner a refusé de supprimer {0} des projets : {1}</translation></message>
<message><source>扫描仪拒绝格式化：{0}</source><translation>Le scanner a refusé de formater la carte : {0}</translation></message>
<message><source>扫描仪拒绝重命名此项目</source><translation>Le scanner a refusé de renommer ce projet</translation></message>
<message><source>扫描仪拒绝重命名：{0}</source><translation>Le scanner a refusé le renommage : {0}</translation></message>
<message><source>扫描仪没有回答，不知 {0} 个项目是否已删除</source><translation>Le scanner n'a pas répondu pour {0} des projets : on ne sait pas s'ils ont été supprimés</translation></message>
<message><source>扫描仪没有回答，不知存储卡是否已格式化</source><translation>Le scanner n'a pas répondu : on ne sait pas si la carte a été formatée</translation></message>
<message><source>扫描仪没有回答，不知是否已重命名</source><translation>Le scanner n'a pas répondu : on ne sait pas si le projet a été renommé</translation></message>
<message><source>扫描仪未能自动保存并结束工程，请手动停止扫描。</source><translation>Le scanner n'a pas pu enregistrer et arrêter le scan de lui-même. Arrêtez-le à la main.</translation></message>
<message><source>扫描警告</source><translation>Alerte de scan</translation></message>
<message><source>拍照</source><translation>Prendre une photo</translation></message>
<message><source>拍照中，请保持设备稳定</source><translation>Prise de photo. Restez immobile</translation></message>
<message><source>拍照失败！</source><translation>Impossible de prendre la photo.</translation></message>
<message><source>拍照成功！</source><translation>Photo prise.</translation></message>
<message><source>拍照模式</source><translation>Mode de prise de vue</translation></message>
<message><source>拍照模式设置失败！</source><translation>Impossible de régler le mode de prise de vue.</translation></message>
<message><source>持续时间</source><translation>Durée</translation></message>
<message><source>挂载点</source><translation>Point de montage</translation></message>
<message><source>控制点</source><translation>Points de contrôle</translation></message>
<message><source>控制点PT{0}被删除后将无法重新找回，请谨慎操作</source><translation>Une fois supprimé, le point de contrôle PT{0} ne pourra pas être restauré.</translation></message>
<message><source>控制点名称</source><translation>Nom du point</translation></message>
<message><source>控制点名称已使用</source><translation>Ce nom de point est déjà utilisé</translation></message>
<message><source>控制点采集</source><translation>Mesure du point de contrôle</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>Branchez le câble, puis activez le partage de connexion USB.</translation></message>
<message><source>操作提示</source><translation>Conseils d’utilisation</translation></message>
<message><source>收集中</source><translation>Acquisition</translation></message>
<message><source>放置设备</source><translation>Posez le scanner</translation></message>
<message><source>故障详情</source><translation>Détails du défaut</translation></message>
<message><source>数据下载</source><translation>Télécharger le projet</translation></message>
<message><source>数据下载过程中请勿关闭软件</source><translation>Ne fermez pas l’application pendant le téléchargement</translation></message>
<message><source>数据保存中</source><translation>Enregistrement</translation></message>
<message><source>数据采集中</source><translation>Scan en cours</translation></message>
<message><source>文件为空或已损坏，请重新下载。</source><translation>Le fichier est vide ou endommagé. Téléchargez-le à nouveau.</translation></message>
<message><source>文件缺失</source><translation>Fichier manquant. Téléchargez d’abord le projet</translation></message>
<message><source>断点续扫</source><translation>Reprise de scan</translation></message>
<message><source>新建项目</source><translation>Nouveau projet</translation></message>
<message><source>旋转角度</source><translation>Angle de rotation</translation></message>
<message><source>无</source><translation>Aucun</translation></message>
<message><source>无4G信号</source><translation>Pas de signal 4G</translation></message>
<message><source>无4G网络连接</source><translation>Pas de connexion 4G</translation></message>
<message><source>无SIM卡</source><translation>Pas de carte SIM</translation></message>
<message><source>无法打开文档</source><translation>Impossible d’ouvrir le document</translation></message>
<message><source>无法显示三维视图</source><translation>Impossible d'afficher la vue 3D</translation></message>
<message><source>无法显示此点云</source><translation>Impossible d’afficher ce nuage de points</translation></message>
<message><source>无法读取项目列表</source><translation>Impossible de lire les projets</translation></message>
<message><source>无解</source><translation>Aucune solution</translation></message>
<message><source>时间间隔</source><translation>Intervalle de temps</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>Nous écrire à {0} ?</translation></message>
<message><source>是否安装固件？</source><translation>Installer le micrologiciel ?</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>Nous appeler au {0} ?</translation></message>
<message><source>显示</source><translation>Vue</translation></message>
<message><source>显示设置</source><translation>Réglages de la vue</translation></message>
<message><source>暂无可选项目</source><translation>Aucun projet disponible</translation></message>
<message><source>暂无已存账号</source><translation>Aucun compte enregistré</translation></message>
<message><source>暂无挂载点</source><translation>Aucun point de montage</translation></message>
<message><source>暂无控制点</source><translation>Aucun point pour l'instant</translation></message>
<message><source>暂无此故障的说明</source><translation>Aucune description de ce défaut n’est disponible.</translation></message>
<message><source>暂无项目</source><translation>Aucun projet</translation></message>
<message><source>更新</source><translation>Mettre à jour</translation></message>
<message><source>替换</source><translation>Remplacer</translation></message>
<message><source>替换手机上的副本？</source><translation>Remplacer la copie du téléphone ?</translation></message>
<message><source>最大点数</source><translation>Points au maximum</translation></message>
<message><source>最新在前</source><translation>Récents d'abord</translation></message>
<message><source>最新版本：</source><translation>Dernière version : </translation></message>
<message><source>最早在前</source><translation>Anciens d'abord</translation></message>
<message><source>有可用更新</source><translation>Mise à jour disponible</translation></message>
<message><source>服务器</source><translation>Serveur</translation></message>
<message><source>未插入SD卡</source><translation>Aucune carte SD</translation></message>
<message><source>未插入TF卡</source><translation>Aucune carte TF</translation></message>
<message><source>未收到设备状态</source><translation>Aucun état reçu du scanner</translation></message>
<message><source>未知</source><translation>Inconnu</translation></message>
<message><source>未设置</source><translation>Non configuré</translation></message>
<message><source>未连接</source><translation>Non connecté</translation></message>
<message><source>本地剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>· Sur le téléphone : &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>权限</source><translation>Accès</translation></message>
<message><source>查找设备</source><translation>Chercher l’appareil</translation></message>
<message><source>查看和管理项目</source><translation>Voir et gérer les projets</translation></message>
<message><source>格式化失败，请手动格式化为NTFS格式！</source><translation>Échec du formatage. Formatez la carte en NTFS sur un ordinateur</translation></message>
<message><source>格式化存储卡</source><translation>Formater la carte</translation></message>
<message><source>格式化存储卡？</source><translation>Formater la carte SD ?</translation></message>
<message><source>格式化将清除卡内所有数据！请谨慎选择！</source><translation>Le formatage efface toutes les données de la carte. Cette action est irréversible.</translation></message>
<message><source>检测到回环</source><translation>Boucle fermée</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>Le micrologiciel {0} est prêt sur ce téléphone.&#13;&#10;Le scanner utilise {1}.</translation></message>
<message><source>椭球高：</source><translation>Hauteur ellipsoïdale : </translation></message>
<message><source>模拟器模式</source><translation>Mode simulateur</translation></message>
<message><source>正在保存项目</source><translation>Enregistrement du projet</translation></message>
<message><source>正在初始化</source><translation>Initialisation</translation></message>
<message><source>正在安装，请稍候</source><translation>Installation. Patientez</translation></message>
<message><source>正在格式化中...&#13;&#10;请勿进行操作</source><translation>Formatage…&#10;N’utilisez pas le scanner</translation></message>
<message><source>正在识别扫描仪…</source><translation>Identification du scanner…</translation></message>
<message><source>此模块没有更多数据</source><translation>Ce module ne fournit aucune mesure</translation></message>
<message><source>此点云不完整：文件只有 {0} 个点，应有 {1} 个</source><translation>Ce nuage est incomplet : le fichier contient {0} de ses {1} points</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>Cet appareil ne prend pas en charge OpenGL ES 3.1. La numérisation n'est pas affectée.</translation></message>
<message><source>每次开始扫描时也会发送给设备</source><translation>Également envoyé au scanner au début de chaque scan</translation></message>
<message><source>测试点云</source><translation>Nuage de test</translation></message>
<message><source>浮点解</source><translation>Flottante</translation></message>
<message><source>添加失败！</source><translation>Le point n'a pas été ajouté !</translation></message>
<message><source>添加控制点</source><translation>Ajouter un point</translation></message>
<message><source>清空</source><translation>Effacer</translation></message>
<message><source>清除已保存的连接方式</source><translation>Oublier le mode de connexion</translation></message>
<message><source>温度</source><translation>Température</translation></message>
<message><source>点云</source><translation>Nuage de points</translation></message>
<message><source>点云话题</source><translation>Topic du nuage</translation></message>
<message><source>点大小</source><translation>Taille des points</translation></message>
<message><source>版本与更新</source><translation>Mises à jour</translation></message>
<message><source>状态</source><translation>État</translation></message>
<message><source>球体</source><translation>Sphère</translation></message>
<message><source>生产日期</source><translation>Date de fabrication</translation></message>
<message><source>电压</source><translation>Tension</translation></message>
<message><source>电池电量不足{0}%&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Batterie à {0} % ou moins&#10;Enregistrement et arrêt dans &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>电流</source><translation>Courant</translation></message>
<message><source>电话支持</source><translation>Appeler l’assistance</translation></message>
<message><source>电量</source><translation>Batterie</translation></message>
<message><source>相册</source><translation>Album</translation></message>
<message><source>相机</source><translation>Caméra</translation></message>
<message><source>相机保存配置失败！</source><translation>Impossible d’appliquer les réglages d’enregistrement des photos.</translation></message>
<message><source>相机设置</source><translation>Réglages de la caméra</translation></message>
<message><source>相机配置失败！</source><translation>Impossible d’appliquer les réglages de la caméra.</translation></message>
<message><source>相机配置成功！</source><translation>Réglages de la caméra appliqués.</translation></message>
<message><source>真彩色</source><translation>Couleur réelle</translation></message>
<message><source>硬件版本</source><translation>Version matérielle</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Interdite</translation></message>
<message><source>移动距离</source><translation>Distance parcourue</translation></message>
<message><source>移动速度过快</source><translation>Déplacement trop rapide</translation></message>
<message><source>稍后</source><translation>Plus tard</translation></message>
<message><source>空竹</source><translation>Diabolo</translation></message>
<message><source>端口</source><translation>Port</translation></message>
<message><source>第一人称</source><translation>1re personne</translation></message>
<message><source>第三人称</source><translation>3e personne</translation></message>
<message><source>系统信息</source><translation>Informations système</translation></message>
<message><source>系统版本</source><translation>Version du système</translation></message>
<message><source>纬度：</source><translation>Latitude : </translation></message>
<message><source>经度：</source><translation>Longitude : </translation></message>
<message><source>结果未知，请稍候</source><translation>Pas encore connu. Patientez</translation></message>
<message><source>续扫状态</source><translation>Reprise : </translation></message>
<message><source>网络异常</source><translation>Problème de réseau</translation></message>
<message><source>网络测试</source><translation>Test du réseau</translation></message>
<message><source>联系我们</source><translation>Nous contacter</translation></message>
<message><source>自动停止失败</source><translation>L'arrêt automatique a échoué</translation></message>
<message><source>自定义</source><translation>Personnalisé</translation></message>
<message><source>自由视角</source><translation>Libre</translation></message>
<message><source>获取</source><translation>Chercher</translation></message>
<message><source>获取作业报告失败</source><translation>Impossible d'obtenir le rapport</translation></message>
<message><source>获取网关</source><translation>Obtenir la passerelle</translation></message>
<message><source>蓝牙</source><translation>Bluetooth</translation></message>
<message><source>视角</source><translation>Point de vue</translation></message>
<message><source>角度间隔</source><translation>Intervalle d’angle</translation></message>
<message><source>解状态</source><translation>Solution</translation></message>
<message><source>设备&lt;color=#{0}&gt;未插入SD卡&lt;/color&gt;</source><translation>Scanner : &lt;color=#{0}&gt;pas de carte SD&lt;/color&gt;</translation></message>
<message><source>设备上没有项目，或未能读取项目列表</source><translation>Le scanner n'en a aucun ou n'a pas envoyé sa liste</translation></message>
<message><source>设备健康</source><translation>État du scanner</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>Libre sur le scanner : &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;未知&lt;/color&gt;</source><translation>Libre sur le scanner : &lt;color=#{0}&gt;inconnu&lt;/color&gt;</translation></message>
<message><source>设备存储空间不足</source><translation>Stockage du scanner plein</translation></message>
<message><source>设备存储空间不足，数据强制保存中</source><translation>Stockage plein. Enregistrement forcé</translation></message>
<message><source>设备将重启，升级是否生效以其报告的版本为准</source><translation>Le scanner redémarre. Sa version, dès qu’il l’indique, dira si la mise à jour a pris.</translation></message>
<message><source>设备就绪</source><translation>Prêt</translation></message>
<message><source>设备就绪时才能修改这些设置</source><translation>Ces réglages ne sont modifiables que si le scanner est prêt</translation></message>
<message><source>设备接口文档</source><translation>Documentation de l’API du scanner</translation></message>
<message><source>设备断连，请连接设备</source><translation>Déconnecté. Connectez le scanner</translation></message>
<message><source>设备旋转过快</source><translation>Rotation trop rapide</translation></message>
<message><source>设备未插入TF卡</source><translation>Aucune carte TF dans le scanner</translation></message>
<message><source>设备标记</source><translation>Repère du scanner</translation></message>
<message><source>设备版本：</source><translation>Sur le scanner : </translation></message>
<message><source>设备版本：{0}，可能仍在安装 {1}</source><translation>Sur le scanner : {0}, installe peut-être encore {1}</translation></message>
<message><source>设备网络</source><translation>Appareil</translation></message>
<message><source>设备自检中</source><translation>Autotest en cours</translation></message>
<message><source>设备连接已断开</source><translation>Appareil déconnecté</translation></message>
<message><source>设置文件无法读取，已恢复默认设置。原文件保存为 {0}。</source><translation>Les réglages étaient illisibles et ont été réinitialisés. L'ancien fichier est conservé sous le nom {0}.</translation></message>
<message><source>语言</source><translation>Langue</translation></message>
<message><source>请保持设备静止，直到开始采集</source><translation>Ne bougez pas le scanner avant le début du scan</translation></message>
<message><source>请先下载项目，再回放其点云。</source><translation>Téléchargez un projet pour revoir son nuage de points.</translation></message>
<message><source>请先连接扫描仪</source><translation>Connectez d’abord le scanner</translation></message>
<message><source>请勿使用VPN</source><translation>Veuillez désactiver le VPN.</translation></message>
<message><source>请勿关闭设备或取出SD卡</source><translation>N'éteignez pas le scanner et ne retirez pas la carte SD</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>Laissez l’application ouverte. Après le téléchargement, connectez le scanner : la mise à jour sera proposée.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Choisissez le bon réseau dans les réglages Wi-Fi.</translation></message>
<message><source>请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。</source><translation>Posez-le sur une surface stable, face à une zone riche en détails. Ne le déplacez pas et ne le masquez pas pendant l'initialisation.</translation></message>
<message><source>请开启流量！</source><translation>Activez les données mobiles.</translation></message>
<message><source>请检查与扫描仪的连接，然后刷新。</source><translation>Vérifiez la connexion au scanner, puis actualisez.</translation></message>
<message><source>请输入服务器！</source><translation>Saisissez le serveur.</translation></message>
<message><source>请输入端口！</source><translation>Saisissez le port.</translation></message>
<message><source>请选择要续扫的项目</source><translation>Choisissez le projet à poursuivre</translation></message>
<message><source>读写</source><translation>Lecture et écriture</translation></message>
<message><source>调试</source><translation>Débogage</translation></message>
<message><source>账号</source><translation>Identifiant</translation></message>
<message><source>账号类型</source><translation>Type de compte</translation></message>
<message><source>距离间隔</source><translation>Intervalle de distance</translation></message>
<message><source>跟随手机</source><translation>Comme le téléphone</translation></message>
<message><source>跟随设备</source><translation>Par défaut</translation></message>
<message><source>返回</source><translation>Retour</translation></message>
<message><source>连接中</source><translation>Connexion en cours</translation></message>
<message><source>连接成功</source><translation>Connecté</translation></message>
<message><source>连接方式</source><translation>Mode de connexion</translation></message>
<message><source>选择挂载点</source><translation>Choisir un point de montage</translation></message>
<message><source>选择项目</source><translation>Choisir un projet</translation></message>
<message><source>通过usb连接设备</source><translation>Connexion par USB</translation></message>
<message><source>通过wifi连接设备</source><translation>Connexion par Wi-Fi</translation></message>
<message><source>通过蓝牙连接设备</source><translation>Connexion par Bluetooth</translation></message>
<message><source>邮件支持</source><translation>Écrire à l’assistance</translation></message>
<message><source>部分保存的数据无法读取</source><translation>Certaines données enregistrées sont illisibles</translation></message>
<message><source>配准失败</source><translation>Échec du recalage</translation></message>
<message><source>配准失败提示</source><translation>Le scan n'a pas pu être recalé sur le projet de base. Arrêter le scan ?</translation></message>
<message><source>配准成功</source><translation>Recalage réussi</translation></message>
<message><source>配准成功提示</source><translation>Recalé sur le projet de base. Poursuivez le scan.</translation></message>
<message><source>采集完成</source><translation>Terminé</translation></message>
<message><source>采集过程中请保持设备静止</source><translation>Ne bougez pas le scanner pendant la mesure</translation></message>
<message><source>采集进度</source><translation>Progression</translation></message>
<message><source>里程计话题</source><translation>Topic d’odométrie</translation></message>
<message><source>重启后生效</source><translation>Après redémarrage</translation></message>
<message><source>重命名</source><translation>Renommer</translation></message>
<message><source>重命名失败</source><translation>Impossible de renommer le projet</translation></message>
<message><source>问题反馈</source><translation>Commentaires</translation></message>
<message><source>隐私政策</source><translation>Avis de confidentialité</translation></message>
<message><source>雷达型号</source><translation>Modèle de LiDAR</translation></message>
<message><source>非法区域，禁用RTK！</source><translation>Zone restreinte : RTK désactivé.</translation></message>
<message><source>项目名称</source><translation>Nom du projet</translation></message>
<message><source>项目大小</source><translation>Taille du projet</translation></message>
<message><source>项目已保存到设备。</source><translation>Le projet a été enregistré sur le scanner.</translation></message>
<message><source>预载版本：</source><translation>Sur le téléphone : </translation></message>
<message><source>高度</source><translation>Hauteur</translation></message>
</context>
</TS>
