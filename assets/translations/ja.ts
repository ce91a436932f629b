<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
<name>App</name>
<message><source>CPU使用率</source><translation>CPU使用率</translation></message>
<message><source>CPU温度</source><translation>CPU温度</translation></message>
<message><source>GPS PPS模式</source><translation>GPS PPSモード</translation></message>
<message><source>Hms剩余空间</source><translation>空き容量</translation></message>
<message><source>Hms存储</source><translation>ストレージ</translation></message>
<message><source>Hms异常</source><translation>異常</translation></message>
<message><source>Hms无数据</source><translation>データなし</translation></message>
<message><source>Hms正常</source><translation>正常</translation></message>
<message><source>Hms电池</source><translation>バッテリー</translation></message>
<message><source>Hms相机</source><translation>カメラ</translation></message>
<message><source>Hms设备</source><translation>スキャナー</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>RTCM数据源</source><translation>RTCMソース</translation></message>
<message><source>TextConntionReminder</source><translation>接続方法を選択</translation></message>
<message><source>USB网络测试</source><translation>USBネットワークテスト</translation></message>
<message><source>Wi-Fi 设置</source><translation>Wi-Fi 設定</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>通電回数</translation></message>
<message><source>下载</source><translation>ダウンロード</translation></message>
<message><source>下载固件</source><translation>ファームウェアのダウンロード</translation></message>
<message><source>下载失败</source><translation>ダウンロード失敗</translation></message>
<message><source>下载完成</source><translation>ダウンロード完了</translation></message>
<message><source>下载进度</source><translation>進行状況</translation></message>
<message><source>不再提示此版本</source><translation>このバージョンを今後通知しない</translation></message>
<message><source>作业中，禁止此操作</source><translation>作業中はこの操作を行えません</translation></message>
<message><source>使用教程</source><translation>チュートリアル</translation></message>
<message><source>修复部分已知bug</source><translation>既知の不具合を修正しました</translation></message>
<message><source>关于我们</source><translation>会社情報</translation></message>
<message><source>关闭</source><translation>閉じる</translation></message>
<message><source>内核版本</source><translation>カーネルバージョン</translation></message>
<message><source>内置</source><translation>内蔵</translation></message>
<message><source>内部版本</source><translation>社内ビルド</translation></message>
<message><source>写</source><translation>書き込み</translation></message>
<message><source>准备中</source><translation>準備中</translation></message>
<message><source>升级失败</source><translation>更新失敗</translation></message>
<message><source>升级成功，请等待1分钟</source><translation>更新しました。1分お待ちください</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>更新中はアプリを閉じたり、ネットワークを切り替えたりしないでください。</translation></message>
<message><source>升级进度</source><translation>進行状況</translation></message>
<message><source>单点解</source><translation>単独測位</translation></message>
<message><source>发送模拟GGA</source><translation>テストGGAを送信</translation></message>
<message><source>发送模拟RTCM</source><translation>テストRTCMを送信</translation></message>
<message><source>取消</source><translation>キャンセル</translation></message>
<message><source>启用续扫</source><translation>スキャン再開を有効にする</translation></message>
<message><source>固件升级</source><translation>ファームウェアの更新</translation></message>
<message><source>固件有新版本</source><translation>新しいファームウェア</translation></message>
<message><source>固件版本</source><translation>ファームウェアバージョン</translation></message>
<message><source>固定解</source><translation>FIX解</translation></message>
<message><source>处理中</source><translation>処理中</translation></message>
<message><source>外置</source><translation>外部</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>RTKを使用するにはモバイルデータをオンにしてください。</translation></message>
<message><source>存储路径</source><translation>保存先</translation></message>
<message><source>安装</source><translation>インストール</translation></message>
<message><source>完成</source><translation>完了</translation></message>
<message><source>实时查看并录制点云</source><translation>点群を記録してライブ表示</translation></message>
<message><source>导出</source><translation>書き出す</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>已保存到 {0}</source><translation>{0} に保存しました</translation></message>
<message><source>已连接</source><translation>接続済み</translation></message>
<message><source>帮助</source><translation>ヘルプ</translation></message>
<message><source>应用</source><translation>アプリ</translation></message>
<message><source>应用有新版本</source><translation>アプリの新バージョン</translation></message>
<message><source>开机次数</source><translation>起動回数</translation></message>
<message><source>异常</source><translation>異常</translation></message>
<message><source>当前版本：</source><translation>現在のバージョン：</translation></message>
<message><source>循环次数</source><translation>充放電回数</translation></message>
<message><source>性能</source><translation>パフォーマンス</translation></message>
<message><source>总作业时长</source><translation>総作業時間</translation></message>
<message><source>总作业距离</source><translation>総作業距離</translation></message>
<message><source>惯导模式</source><translation>慣性航法モード</translation></message>
<message><source>手动输入模式</source><translation>手動入力モード</translation></message>
<message><source>手机网络</source><translation>スマホ</translation></message>
<message><source>打开三维视图</source><translation>3D ビューを開く</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>スキャナーの電源を入れ、その Wi-Fi に接続します。</translation></message>
<message><source>扫描</source><translation>スキャン</translation></message>
<message><source>扫描仪固件</source><translation>ファームウェア</translation></message>
<message><source>扫描仪地址</source><translation>スキャナーのアドレス</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>ケーブルをつなぎ、USB テザリングをオンにします。</translation></message>
<message><source>收集中</source><translation>収集中</translation></message>
<message><source>故障详情</source><translation>障害の詳細</translation></message>
<message><source>无</source><translation>なし</translation></message>
<message><source>无法打开文档</source><translation>ドキュメントを開けません</translation></message>
<message><source>无法显示三维视图</source><translation>3Dビューを表示できません</translation></message>
<message><source>无解</source><translation>測位不可</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>{0} にメールを送りますか？</translation></message>
<message><source>是否安装固件？</source><translation>インストールしますか？</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>{0} に電話しますか？</translation></message>
<message><source>暂无挂载点</source><translation>マウントポイントがありません</translation></message>
<message><source>暂无此故障的说明</source><translation>この障害の説明はありません。</translation></message>
<message><source>更新</source><translation>更新</translation></message>
<message><source>最新版本：</source><translation>最新：</translation></message>
<message><source>有可用更新</source><translation>更新があります</translation></message>
<message><source>未插入TF卡</source><translation>TFカード未挿入</translation></message>
<message><source>未收到设备状态</source><translation>スキャナーの状態を受信できません</translation></message>
<message><source>未知</source><translation>不明</translation></message>
<message><source>未连接</source><translation>未接続</translation></message>
<message><source>权限</source><translation>アクセス権</translation></message>
<message><source>查找设备</source><translation>デバイスを検索</translation></message>
<message><source>查看和管理项目</source><translation>プロジェクトの表示と管理</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>ファームウェア {0} をダウンロード済みです。&#13;&#10;スキャナーは現在 {1} です。</translation></message>
<message><source>模拟器模式</source><translation>シミュレーターモード</translation></message>
<message><source>正在识别扫描仪…</source><translation>スキャナーを確認中…</translation></message>
<message><source>此模块没有更多数据</source><translation>このモジュールに測定値はありません</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>この端末は OpenGL ES 3.1 に対応していません。スキャンには影響しません。</translation></message>
<message><source>测试点云</source><translation>テスト点群</translation></message>
<message><source>浮点解</source><translation>FLOAT解</translation></message>
<message><source>清空</source><translation>クリア</translation></message>
<message><source>清除已保存的连接方式</source><translation>接続方法を消去</translation></message>
<message><source>温度</source><translation>温度</translation></message>
<message><source>点云话题</source><translation>点群トピック</translation></message>
<message><source>版本与更新</source><translation>アップデート</translation></message>
<message><source>状态</source><translation>状態</translation></message>
<message><source>生产日期</source><translation>製造日</translation></message>
<message><source>电压</source><translation>電圧</translation></message>
<message><source>电流</source><translation>電流</translation></message>
<message><source>电话支持</source><translation>電話サポート</translation></message>
<message><source>电量</source><translation>バッテリー残量</translation></message>
<message><source>相册</source><translation>アルバム</translation></message>
<message><source>硬件版本</source><translation>ハードウェアバージョン</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>禁止</translation></message>
<message><source>稍后</source><translation>あとで</translation></message>
<message><source>系统信息</source><translation>システム情報</translation></message>
<message><source>系统版本</source><translation>システムバージョン</translation></message>
<message><source>网络异常</source><translation>ネットワークエラー</translation></message>
<message><source>联系我们</source><translation>お問い合わせ</translation></message>
<message><source>获取网关</source><translation>ゲートウェイを取得</translation></message>
<message><source>蓝牙</source><translation>Bluetooth</translation></message>
<message><source>解状态</source><translation>測位状態</translation></message>
<message><source>设备健康</source><translation>スキャナーの状態</translation></message>
<message><source>设备未插入TF卡</source><translation>スキャナーにTFカードがありません</translation></message>
<message><source>设备版本：</source><translation>スキャナー：</translation></message>
<message><source>设备网络</source><translation>デバイス</translation></message>
<message><source>设备连接已断开</source><translation>デバイスとの接続が切れました</translation></message>
<message><source>语言</source><translation>言語</translation></message>
<message><source>请先连接扫描仪</source><translation>先にスキャナーを接続</translation></message>
<message><source>请勿使用VPN</source><translation>VPNをオフにしてください。</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>アプリを閉じないでください。ダウンロード後にスキャナーを接続すると、更新が案内されます。</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Wi-Fi設定で適切なネットワークを選択してください。</translation></message>
<message><source>读写</source><translation>読み書き</translation></message>
<message><source>调试</source><translation>デバッグ</translation></message>
<message><source>跟随手机</source><translation>端末と同じ</translation></message>
<message><source>跟随设备</source><translation>自動</translation></message>
<message><source>返回</source><translation>戻る</translation></message>
<message><source>连接中</source><translation>接続中</translation></message>
<message><source>连接成功</source><translation>接続済み</translation></message>
<message><source>连接方式</source><translation>接続方法</translation></message>
<message><source>选择挂载点</source><translation>マウントポイントを選択</translation></message>
<message><source>通过usb连接设备</source><translation>USB で接続</translation></message>
<message><source>通过wifi连接设备</source><translation>Wi-Fi で接続</translation></message>
<message><source>通过蓝牙连接设备</source><translation>Bluetooth で接続</translation></message>
<message><source>邮件支持</source><translation>メールサポート</translation></message>
<message><source>配准失败</source><translation>位置合わせ失敗</translation></message>
<message><source>配准成功</source><translation>位置合わせ成功</translation></message>
<message><source>里程计话题</source><translation>オドメトリトピック</translation></message>
<message><source>重启后生效</source><translation>再起動後に有効</translation></message>
<message><source>问题反馈</source><translation>フィードバック</translation></message>
<message><source>隐私政策</source><translation>プライバシーポリシー</translation></message>
<message><source>雷达型号</source><translation>LiDARの型番</translation></message>
<message><source>项目名称</source><translation>プロジェクト名</translation></message>
<message><source>预载版本：</source><translation>ダウンロード済み：</translation></message>
</context>
</TS>
