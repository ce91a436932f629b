<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
<name>App</name>
<message><source>4G信号</source><translation>4G signal</translation></message>
<message><source>4G信号强度：{0}</source><translation>4G signal strength: {0}</translation></message>
<message><source>4G模块异常</source><translation>4G module fault</translation></message>
<message><source>CPU使用率</source><translation>CPU usage</translation></message>
<message><source>CPU温度</source><translation>CPU temperature</translation></message>
<message><source>GPS PPS模式</source><translation>GPS PPS mode</translation></message>
<message><source>Hms剩余空间</source><translation>Free space</translation></message>
<message><source>Hms存储</source><translation>Storage</translation></message>
<message><source>Hms异常</source><translation>Abnormal</translation></message>
<message><source>Hms无数据</source><translation>No data</translation></message>
<message><source>Hms正常</source><translation>Normal</translation></message>
<message><source>Hms电池</source><translation>Battery</translation></message>
<message><source>Hms相机</source><translation>Camera</translation></message>
<message><source>Hms设备</source><translation>Scanner</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>LiDARMsgError</source><translation>The LiDAR reports an error, so the scan may be incomplete. Check that it is clean and not covered.</translation></message>
<message><source>NTRIP账号</source><translation>NTRIP account</translation></message>
<message><source>Project Name</source><translation>Project name</translation></message>
<message><source>RTCM数据源</source><translation>RTCM source</translation></message>
<message><source>RTK</source><translation>RTK</translation></message>
<message><source>RTK教程</source><translation>RTK tutorial</translation></message>
<message><source>RTK数据请求中！</source><translation>Requesting RTK corrections…</translation></message>
<message><source>RTK状态</source><translation>RTK status</translation></message>
<message><source>RTK设置</source><translation>RTK settings</translation></message>
<message><source>RTK账号禁用失败！</source><translation>Could not disable the RTK account.</translation></message>
<message><source>RTK账号禁用成功！</source><translation>RTK account disabled.</translation></message>
<message><source>RTK账号配置失败！</source><translation>Could not set the RTK account.</translation></message>
<message><source>RTK账号配置成功！</source><translation>RTK account set.</translation></message>
<message><source>RecordStateError</source><translation>Cannot scan. Check the scanner's SD card and free space</translation></message>
<message><source>RecordStateUnknow</source><translation>The scanner is not ready yet. Please wait</translation></message>
<message><source>RecorderStatusAnormal</source><translation>Recorder fault</translation></message>
<message><source>RtkStatusChangeTip</source><translation>RTK status: </translation></message>
<message><source>TextConntionReminder</source><translation>Choose how to connect</translation></message>
<message><source>USB网络测试</source><translation>USB network test</translation></message>
<message><source>Wi-Fi 设置</source><translation>Wi-Fi settings</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>Power-up count</translation></message>
<message><source>下载</source><translation>Download</translation></message>
<message><source>下载固件</source><translation>Firmware download</translation></message>
<message><source>下载失败</source><translation>Download failed</translation></message>
<message><source>下载完成</source><translation>Download complete</translation></message>
<message><source>下载进度</source><translation>Progress</translation></message>
<message><source>不再提示此版本</source><translation>Don’t remind me of this version</translation></message>
<message><source>不透明度</source><translation>Opacity</translation></message>
<message><source>中国移动</source><translation>China Mobile</translation></message>
<message><source>从手机中删除？</source><translation>Delete from this phone?</translation></message>
<message><source>从扫描仪下载的项目会显示在这里。</source><translation>Projects that you download from the scanner appear here.</translation></message>
<message><source>从扫描仪中删除？</source><translation>Delete from the scanner?</translation></message>
<message><source>以下RTK账号的密码无法读取，请重新输入：</source><translation>The passwords of these RTK accounts cannot be read. Please enter them again:</translation></message>
<message><source>以及另外 {0} 个</source><translation>and {0} more</translation></message>
<message><source>作业中，禁止此操作</source><translation>Not possible while the scanner is working</translation></message>
<message><source>作业报告</source><translation>Job report</translation></message>
<message><source>作业时间</source><translation>Time</translation></message>
<message><source>作业距离</source><translation>Distance</translation></message>
<message><source>使用</source><translation>Use</translation></message>
<message><source>使用教程</source><translation>Tutorial</translation></message>
<message><source>保存完成</source><translation>Scan saved</translation></message>
<message><source>保存间隔</source><translation>Save interval</translation></message>
<message><source>修复部分已知bug</source><translation>Fixes some known bugs</translation></message>
<message><source>倾斜角度过大</source><translation>Tilted too far</translation></message>
<message><source>停止扫描</source><translation>Stop scan</translation></message>
<message><source>关于我们</source><translation>About us</translation></message>
<message><source>关闭</source><translation>Close</translation></message>
<message><source>内核版本</source><translation>Kernel version</translation></message>
<message><source>内置</source><translation>Internal</translation></message>
<message><source>内部版本</source><translation>In-house build</translation></message>
<message><source>写</source><translation>Write</translation></message>
<message><source>准备中</source><translation>Preparing</translation></message>
<message><source>分辨率</source><translation>Resolution</translation></message>
<message><source>初始化中，请保持设备静止</source><translation>Initializing. Keep the scanner still</translation></message>
<message><source>删除</source><translation>Delete</translation></message>
<message><source>删除后无法恢复：</source><translation>This permanently deletes:</translation></message>
<message><source>删除失败！</source><translation>Could not delete!</translation></message>
<message><source>删除成功！</source><translation>Deleted!</translation></message>
<message><source>删除控制点</source><translation>Delete control point</translation></message>
<message><source>刷新</source><translation>Refresh</translation></message>
<message><source>刷新失败</source><translation>Refresh failed</translation></message>
<message><source>刷新失败！</source><translation>Refresh failed!</translation></message>
<message><source>剩余电量{0}%</source><translation>Battery at {0}%</translation></message>
<message><source>剩余电量不足</source><translation>The battery is too low to scan</translation></message>
<message><source>剩余空间</source><translation>Free</translation></message>
<message><source>剩余空间不足</source><translation>Not enough free space to scan</translation></message>
<message><source>剩余空间不足{0}G&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Less than {0} GB free&#10;Saving and stopping in &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>千寻</source><translation>Qianxun</translation></message>
<message><source>升级失败</source><translation>Update failed</translation></message>
<message><source>升级成功</source><translation>Updated</translation></message>
<message><source>升级未生效</source><translation>The update did not take</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>Keep the app open and stay on this network during the update.</translation></message>
<message><source>升级进度</source><translation>Progress</translation></message>
<message><source>单点解</source><translation>Single</translation></message>
<message><source>卫星数：</source><translation>Satellites: </translation></message>
<message><source>发送模拟GGA</source><translation>Send test GGA</translation></message>
<message><source>发送模拟RTCM</source><translation>Send test RTCM</translation></message>
<message><source>取消</source><translation>Cancel</translation></message>
<message><source>右相机</source><translation>Right camera</translation></message>
<message><source>同步</source><translation>Sync</translation></message>
<message><source>同步过的账号会保存在这里</source><translation>Accounts that you sync are kept here</translation></message>
<message><source>名称只能包含英文字母、数字、汉字、空格和 _ - .</source><translation>Use only Latin letters, digits, Chinese characters, spaces and _ - .</translation></message>
<message><source>启用RTK</source><translation>Use RTK</translation></message>
<message><source>启用续扫</source><translation>Enable scan resume</translation></message>
<message><source>回放</source><translation>Replay</translation></message>
<message><source>固件升级</source><translation>Firmware update</translation></message>
<message><source>固件有新版本</source><translation>New scanner firmware</translation></message>
<message><source>固件版本</source><translation>Firmware version</translation></message>
<message><source>固定解</source><translation>Fixed</translation></message>
<message><source>固定解比例</source><translation>RTK fixed ratio</translation></message>
<message><source>图像质量</source><translation>Image quality</translation></message>
<message><source>图片数量</source><translation>Photos</translation></message>
<message><source>坐标框架</source><translation>Reference frame</translation></message>
<message><source>基站连接状态：</source><translation>Base station: </translation></message>
<message><source>处理中</source><translation>Processing</translation></message>
<message><source>外置</source><translation>External</translation></message>
<message><source>失败，该名称已被使用</source><translation>Failed: this name is already in use</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>Turn on mobile data to use RTK.</translation></message>
<message><source>存储路径</source><translation>Storage location</translation></message>
<message><source>存在同名项目</source><translation>A project with this name already exists</translation></message>
<message><source>安装</source><translation>Install</translation></message>
<message><source>完成</source><translation>Done</translation></message>
<message><source>完成的扫描会显示在这里。</source><translation>Finished scans appear here.</translation></message>
<message><source>定时</source><translation>By time</translation></message>
<message><source>定距</source><translation>By distance</translation></message>
<message><source>实时查看并录制点云</source><translation>Record and watch it live</translation></message>
<message><source>密码</source><translation>Password</translation></message>
<message><source>导出</source><translation>Export</translation></message>
<message><source>将设备立于标志点上，然后添加控制点</source><translation>Stand the scanner on a mark, then add a point</translation></message>
<message><source>尚未连接设备</source><translation>The scanner is not connected</translation></message>
<message><source>左相机</source><translation>Left camera</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>已保存到 {0}</source><translation>Saved to {0}</translation></message>
<message><source>已存账号</source><translation>Saved accounts</translation></message>
<message><source>已完成格式化，请重新插拔存储卡！</source><translation>Formatted. Take the card out and put it in again</translation></message>
<message><source>已连接</source><translation>Connected</translation></message>
<message><source>已选 {0} / {1}</source><translation>{0} of {1} selected</translation></message>
<message><source>帮助</source><translation>Help</translation></message>
<message><source>应用</source><translation>App</translation></message>
<message><source>应用有新版本</source><translation>New app version</translation></message>
<message><source>建图发生漂移</source><translation>The map has drifted</translation></message>
<message><source>开始扫描</source><translation>Start scan</translation></message>
<message><source>开始时间</source><translation>Start time</translation></message>
<message><source>开机次数</source><translation>Power-on count</translation></message>
<message><source>异常</source><translation>Abnormal</translation></message>
<message><source>强度</source><translation>Intensity</translation></message>
<message><source>当前SD卡格式不兼容，请格式化后重试</source><translation>The SD card’s format is not compatible. Format it and try again</translation></message>
<message><source>当前版本：</source><translation>App version: </translation></message>
<message><source>录制中Recorder状态异常</source><translation>The recorder is not running properly, so data may be lost. Consider stopping and restarting the scan.</translation></message>
<message><source>循环次数</source><translation>Charge cycles</translation></message>
<message><source>性能</source><translation>Performance</translation></message>
<message><source>总作业时长</source><translation>Total working time</translation></message>
<message><source>总作业距离</source><translation>Total distance</translation></message>
<message><source>惯导模式</source><translation>Inertial mode</translation></message>
<message><source>手动输入模式</source><translation>Manual input</translation></message>
<message><source>手机</source><translation>Phone</translation></message>
<message><source>手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。</source><translation>The copy named “{0}” on the phone may be of another project of that name on the scanner. The download replaces it.</translation></message>
<message><source>手机网络</source><translation>Phone</translation></message>
<message><source>打开三维视图</source><translation>Open the 3D view</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>Switch the scanner on, then join its Wi-Fi network.</translation></message>
<message><source>扫描</source><translation>Scan</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描仪上另有 {0} 个项目无法读取，未列出</source><translation>{0} more projects on the scanner cannot be read and are not listed</translation></message>
<message><source>扫描仪固件</source><translation>Scanner firmware</translation></message>
<message><source>扫描仪地址</source><translation>Scanner address</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目</source><translation>The scanner refused to delete {0} of the projects</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目：{1}</source><translation>The scanner refused to delete {0} of the projects: {1}</translation></message>
<message><source>扫描仪拒绝格式化：{0}</source><translation>The scanner refused to format the card: {0}</translation></message>
<message><source>扫描仪拒绝重命名此项目</source><translation>The scanner refused to rename this project</translation></message>
<message><source>扫描仪拒绝重命名：{0}</source><translation>The scanner refused the rename: {0}</translation></message>
<message><source>扫描仪没有回答，不知 {0} 个项目是否已删除</source><translation>The scanner did not answer for {0} of the projects: it is not known whether they were deleted</translation></message>
<message><source>扫描仪没有回答，不知存储卡是否已格式化</source><translation>The scanner did not answer: it is not known whether the card was formatted</translation></message>
<message><source>扫描仪没有回答，不知是否已重命名</source><translation>The scanner did not answer: it is not known whether the project was renamed</translation></message>
<message><source>扫描仪未能自动保存并结束工程，请手动停止扫描。</source><translation>The scanner could not save and stop the scan by itself. Stop it by hand.</translation></message>
<message><source>扫描警告</source><translation>Scan warning</translation></message>
<message><source>拍照</source><translation>Take a photo</translation></message>
<message><source>拍照中，请保持设备稳定</source><translation>Taking a photo. Hold steady</translation></message>
<message><source>拍照失败！</source><translation>Could not take the photo.</translation></message>
<message><source>拍照成功！</source><translation>Photo taken.</translation></message>
<message><source>拍照模式</source><translation>Capture mode</translation></message>
<message><source>拍照模式设置失败！</source><translation>Could not set the capture mode.</translation></message>
<message><source>持续时间</source><translation>Duration</translation></message>
<message><source>挂载点</source><translation>Mount point</translation></message>
<message><source>控制点</source><translation>Control points</translation></message>
<message><source>控制点PT{0}被删除后将无法重新找回，请谨慎操作</source><translation>Control point PT{0} cannot be restored once it is deleted.</translation></message>
<message><source>控制点名称</source><translation>Point name</translation></message>
<message><source>控制点名称已使用</source><translation>This control point name is already in use</translation></message>
<message><source>控制点采集</source><translation>Sampling control point</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>Plug in the cable, then turn on USB tethering on the phone.</translation></message>
<message><source>操作提示</source><translation>Operating tips</translation></message>
<message><source>收集中</source><translation>Collecting</translation></message>
<message><source>放置设备</source><translation>Set the scanner down</translation></message>
<message><source>故障详情</source><translation>Fault details</translation></message>
<message><source>数据下载</source><translation>Project download</translation></message>
<message><source>数据下载过程中请勿关闭软件</source><translation>Keep the app open while downloading</translation></message>
<message><source>数据保存中</source><translation>Saving</translation></message>
<message><source>数据采集中</source><translation>Scanning</translation></message>
<message><source>文件为空或已损坏，请重新下载。</source><translation>The file is empty or damaged. Download it again.</translation></message>
<message><source>文件缺失</source><translation>File missing. Download the project first</translation></message>
<message><source>断点续扫</source><translation>Resume a scan</translation></message>
<message><source>新建项目</source><translation>New project</translation></message>
<message><source>旋转角度</source><translation>Angle turned</translation></message>
<message><source>无</source><translation>None</translation></message>
<message><source>无4G信号</source><translation>No 4G signal</translation></message>
<message><source>无4G网络连接</source><translation>No 4G connection</translation></message>
<message><source>无SIM卡</source><translation>No SIM card</translation></message>
<message><source>无法打开文档</source><translation>The document cannot be opened</translation></message>
<message><source>无法显示三维视图</source><translation>The 3D view cannot be shown</translation></message>
<message><source>无法显示此点云</source><translation>This point cloud cannot be shown</translation></message>
<message><source>无法读取项目列表</source><translation>The projects could not be read</translation></message>
<message><source>无解</source><translation>No fix</translation></message>
<message><source>时间间隔</source><translation>Time interval</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>Write to us at {0}?</translation></message>
<message><source>是否安装固件？</source><translation>Install the firmware?</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>Call us at {0}?</translation></message>
<message><source>显示</source><translation>View</translation></message>
<message><source>显示设置</source><translation>View settings</translation></message>
<message><source>暂无可选项目</source><translation>No projects to choose from</translation></message>
<message><source>暂无已存账号</source><translation>No saved accounts</translation></message>
<message><source>暂无挂载点</source><translation>No mount points</translation></message>
<message><source>暂无控制点</source><translation>No control points yet</translation></message>
<message><source>暂无此故障的说明</source><translation>No description of this fault is available.</translation></message>
<message><source>暂无项目</source><translation>No projects yet</translation></message>
<message><source>更新</source><translation>Update</translation></message>
<message><source>替换</source><translation>Replace</translation></message>
<message><source>替换手机上的副本？</source><translation>Replace the copy on the phone?</translation></message>
<message><source>最大点数</source><translation>Most points shown</translation></message>
<message><source>最新在前</source><translation>Newest first</translation></message>
<message><source>最新版本：</source><translation>Latest version: </translation></message>
<message><source>最早在前</source><translation>Oldest first</translation></message>
<message><source>有可用更新</source><translation>An update is available</translation></message>
<message><source>服务器</source><translation>Caster</translation></message>
<message><source>未插入SD卡</source><translation>No SD card</translation></message>
<message><source>未插入TF卡</source><translation>No TF card</translation></message>
<message><source>未收到设备状态</source><translation>No status from the scanner</translation></message>
<message><source>未知</source><translation>Unknown</translation></message>
<message><source>未设置</source><translation>Not set</translation></message>
<message><source>未连接</source><translation>Not connected</translation></message>
<message><source>本地剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>· On phone: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>权限</source><translation>Access</translation></message>
<message><source>查找设备</source><translation>Find device</translation></message>
<message><source>查看和管理项目</source><translation>View and manage projects</translation></message>
<message><source>格式化失败，请手动格式化为NTFS格式！</source><translation>Formatting failed. Format the card as NTFS on a computer</translation></message>
<message><source>格式化存储卡</source><translation>Format card</translation></message>
<message><source>格式化存储卡？</source><translation>Format the SD card?</translation></message>
<message><source>格式化将清除卡内所有数据！请谨慎选择！</source><translation>Formatting erases everything on the card. This cannot be undone.</translation></message>
<message><source>检测到回环</source><translation>Loop closed</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>Firmware {0} is ready on this phone.&#13;&#10;The scanner has {1}.</translation></message>
<message><source>椭球高：</source><translation>Ellipsoidal height: </translation></message>
<message><source>模拟器模式</source><translation>Simulator mode</translation></message>
<message><source>正在保存项目</source><translation>Saving the project</translation></message>
<message><source>正在初始化</source><translation>Initializing</translation></message>
<message><source>正在安装，请稍候</source><translation>Installing. Please wait</translation></message>
<message><source>正在格式化中...&#13;&#10;请勿进行操作</source><translation>Formatting…&#10;Do not operate the scanner</translation></message>
<message><source>正在识别扫描仪…</source><translation>Identifying the scanner…</translation></message>
<message><source>此模块没有更多数据</source><translation>This module has no readings</translation></message>
<message><source>此点云不完整：文件只有 {0} 个点，应有 {1} 个</source><translation>This cloud is incomplete: the file holds {0} of its {1} points</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>This device does not support OpenGL ES 3.1. Scanning is not affected.</translation></message>
<message><source>每次开始扫描时也会发送给设备</source><translation>Also sent to the scanner at the start of every scan</translation></message>
<message><source>测试点云</source><translation>Test cloud</translation></message>
<message><source>浮点解</source><translation>Float</translation></message>
<message><source>添加失败！</source><translation>The point was not added!</translation></message>
<message><source>添加控制点</source><translation>Add control point</translation></message>
<message><source>清空</source><translation>Clear</translation></message>
<message><source>清除已保存的连接方式</source><translation>Forget the connection method</translation></message>
<message><source>温度</source><translation>Temperature</translation></message>
<message><source>点云</source><translation>Point cloud</translation></message>
<message><source>点云话题</source><translation>Cloud topic</translation></message>
<message><source>点大小</source><translation>Point size</translation></message>
<message><source>版本与更新</source><translation>Updates</translation></message>
<message><source>状态</source><translation>Status</translation></message>
<message><source>球体</source><translation>Ball</translation></message>
<message><source>生产日期</source><translation>Date of manufacture</translation></message>
<message><source>电压</source><translation>Voltage</translation></message>
<message><source>电池电量不足{0}%&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>Battery down to {0}%&#10;Saving and stopping in &lt;color=#{1}&gt;{{0}}&lt;/color&gt; s</translation></message>
<message><source>电流</source><translation>Current</translation></message>
<message><source>电话支持</source><translation>Call support</translation></message>
<message><source>电量</source><translation>Battery</translation></message>
<message><source>相册</source><translation>Album</translation></message>
<message><source>相机</source><translation>Camera</translation></message>
<message><source>相机保存配置失败！</source><translation>Could not apply the photo saving settings.</translation></message>
<message><source>相机设置</source><translation>Camera settings</translation></message>
<message><source>相机配置失败！</source><translation>Could not apply the camera settings.</translation></message>
<message><source>相机配置成功！</source><translation>Camera settings applied.</translation></message>
<message><source>真彩色</source><translation>True color</translation></message>
<message><source>硬件版本</source><translation>Hardware version</translation></message>
<message><source>确定</source><translation>OK</translation></message>
<message><source>禁用区域</source><translation>Forbidden</translation></message>
<message><source>移动距离</source><translation>Distance moved</translation></message>
<message><source>移动速度过快</source><translation>Moving too fast</translation></message>
<message><source>稍后</source><translation>Later</translation></message>
<message><source>空竹</source><translation>Diabolo</translation></message>
<message><source>端口</source><translation>Port</translation></message>
<message><source>第一人称</source><translation>First person</translation></message>
<message><source>第三人称</source><translation>Third person</translation></message>
<message><source>系统信息</source><translation>System information</translation></message>
<message><source>系统版本</source><translation>System version</translation></message>
<message><source>纬度：</source><translation>Latitude: </translation></message>
<message><source>经度：</source><translation>Longitude: </translation></message>
<message><source>结果未知，请稍候</source><translation>Not known yet. Please wait</translation></message>
<message><source>续扫状态</source><translation>Resume: </translation></message>
<message><source>网络异常</source><translation>Network problem</translation></message>
<message><source>网络测试</source><translation>Network test</translation></message>
<message><source>联系我们</source><translation>Contact us</translation></message>
<message><source>自动停止失败</source><translation>Automatic stop failed</translation></message>
<message><source>自定义</source><translation>Custom</translation></message>
<message><source>自由视角</source><translation>Free</translation></message>
<message><source>获取</source><translation>Fetch</translation></message>
<message><source>获取作业报告失败</source><translation>Could not get the job report</translation></message>
<message><source>获取网关</source><translation>Get gateway</translation></message>
<message><source>蓝牙</source><translation>Bluetooth</translation></message>
<message><source>视角</source><translation>Viewpoint</translation></message>
<message><source>角度间隔</source><translation>Angle interval</translation></message>
<message><source>解状态</source><translation>Solution</translation></message>
<message><source>设备&lt;color=#{0}&gt;未插入SD卡&lt;/color&gt;</source><translation>Scanner: &lt;color=#{0}&gt;no SD card&lt;/color&gt;</translation></message>
<message><source>设备上没有项目，或未能读取项目列表</source><translation>The scanner has none, or did not send its list</translation></message>
<message><source>设备健康</source><translation>Scanner health</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>Free on scanner: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;未知&lt;/color&gt;</source><translation>Free on scanner: &lt;color=#{0}&gt;unknown&lt;/color&gt;</translation></message>
<message><source>设备存储空间不足</source><translation>Scanner storage is full</translation></message>
<message><source>设备存储空间不足，数据强制保存中</source><translation>Storage is full. Saving now</translation></message>
<message><source>设备将重启，升级是否生效以其报告的版本为准</source><translation>The scanner restarts. Whether the update took shows once it reports its version.</translation></message>
<message><source>设备就绪</source><translation>Ready</translation></message>
<message><source>设备就绪时才能修改这些设置</source><translation>These settings can be changed only while the scanner is ready</translation></message>
<message><source>设备接口文档</source><translation>Scanner API reference</translation></message>
<message><source>设备断连，请连接设备</source><translation>Disconnected. Connect the scanner</translation></message>
<message><source>设备旋转过快</source><translation>Turning too fast</translation></message>
<message><source>设备未插入TF卡</source><translation>No TF card in the scanner</translation></message>
<message><source>设备标记</source><translation>Scanner marker</translation></message>
<message><source>设备版本：</source><translation>On the scanner: </translation></message>
<message><source>设备版本：{0}，可能仍在安装 {1}</source><translation>On the scanner: {0}, may still be installing {1}</translation></message>
<message><source>设备网络</source><translation>Device</translation></message>
<message><source>设备自检中</source><translation>Running self-check</translation></message>
<message><source>设备连接已断开</source><translation>Scanner disconnected</translation></message>
<message><source>设置文件无法读取，已恢复默认设置。原文件保存为 {0}。</source><translation>The settings could not be read, and are back to their defaults. The old file is kept as {0}.</translation></message>
<message><source>语言</source><translation>Language</translation></message>
<message><source>请保持设备静止，直到开始采集</source><translation>Keep the scanner still until scanning begins</translation></message>
<message><source>请先下载项目，再回放其点云。</source><translation>Download a project to replay its point cloud.</translation></message>
<message><source>请先连接扫描仪</source><translation>Connect the scanner first</translation></message>
<message><source>请勿使用VPN</source><translation>Please turn off the VPN.</translation></message>
<message><source>请勿关闭设备或取出SD卡</source><translation>Do not switch the scanner off or remove its SD card</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>Keep the app open. After the download, connect the scanner and the update will be offered.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Choose the right network in the Wi-Fi settings.</translation></message>
<message><source>请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。</source><translation>Stand it on a firm surface, facing an area with plenty of detail. Do not move or cover it while it initializes.</translation></message>
<message><source>请开启流量！</source><translation>Turn on mobile data.</translation></message>
<message><source>请检查与扫描仪的连接，然后刷新。</source><translation>Check the connection to the scanner, then refresh.</translation></message>
<message><source>请输入服务器！</source><translation>Enter the caster's address.</translation></message>
<message><source>请输入端口！</source><translation>Enter the port.</translation></message>
<message><source>请选择要续扫的项目</source><translation>Choose the project to continue</translation></message>
<message><source>读写</source><translation>Read and write</translation></message>
<message><source>调试</source><translation>Debug</translation></message>
<message><source>账号</source><translation>Account</translation></message>
<message><source>账号类型</source><translation>Account type</translation></message>
<message><source>距离间隔</source><translation>Distance interval</translation></message>
<message><source>跟随手机</source><translation>Same as phone</translation></message>
<message><source>跟随设备</source><translation>Default</translation></message>
<message><source>返回</source><translation>Back</translation></message>
<message><source>连接中</source><translation>Connecting</translation></message>
<message><source>连接成功</source><translation>Connected</translation></message>
<message><source>连接方式</source><translation>Connection method</translation></message>
<message><source>选择挂载点</source><translation>Choose a mount point</translation></message>
<message><source>选择项目</source><translation>Choose a project</translation></message>
<message><source>通过usb连接设备</source><translation>Connect over USB</translation></message>
<message><source>通过wifi连接设备</source><translation>Connect over Wi-Fi</translation></message>
<message><source>通过蓝牙连接设备</source><translation>Connect over Bluetooth</translation></message>
<message><source>邮件支持</source><translation>Email support</translation></message>
<message><source>部分保存的数据无法读取</source><translation>Some saved data could not be read</translation></message>
<message><source>配准失败</source><translation>Registration failed</translation></message>
<message><source>配准失败提示</source><translation>The scan could not be aligned with its base project. Stop the scan?</translation></message>
<message><source>配准成功</source><translation>Registration succeeded</translation></message>
<message><source>配准成功提示</source><translation>Aligned with the base project. Carry on scanning.</translation></message>
<message><source>采集完成</source><translation>Finished</translation></message>
<message><source>采集过程中请保持设备静止</source><translation>Keep the scanner still while it samples</translation></message>
<message><source>采集进度</source><translation>Progress</translation></message>
<message><source>里程计话题</source><translation>Odometry topic</translation></message>
<message><source>重启后生效</source><translation>After a restart</translation></message>
<message><source>重命名</source><translation>Rename</translation></message>
<message><source>重命名失败</source><translation>The project could not be renamed</translation></message>
<message><source>问题反馈</source><translation>Feedback</translation></message>
<message><source>隐私政策</source><translation>Privacy notice</translation></message>
<message><source>雷达型号</source><translation>LiDAR model</translation></message>
<message><source>非法区域，禁用RTK！</source><translation>Restricted area: RTK is disabled.</translation></message>
<message><source>项目名称</source><translation>Project name</translation></message>
<message><source>项目大小</source><translation>Project size</translation></message>
<message><source>项目已保存到设备。</source><translation>The project has been saved on the scanner.</translation></message>
<message><source>预载版本：</source><translation>On this phone: </translation></message>
<message><source>高度</source><translation>Height</translation></message>
</context>
</TS>
