<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
<name>App</name>
<message><source>4G信号</source><translation>4G 신호</translation></message>
<message><source>4G信号强度：{0}</source><translation>4G 신호 세기: {0}</translation></message>
<message><source>4G模块异常</source><translation>4G 모듈 오류</translation></message>
<message><source>CPU使用率</source><translation>CPU 사용률</translation></message>
<message><source>CPU温度</source><translation>CPU 온도</translation></message>
<message><source>GPS PPS模式</source><translation>GPS PPS 모드</translation></message>
<message><source>Hms剩余空间</source><translation>남은 공간</translation></message>
<message><source>Hms存储</source><translation>저장소</translation></message>
<message><source>Hms异常</source><translation>비정상</translation></message>
<message><source>Hms无数据</source><translation>데이터 없음</translation></message>
<message><source>Hms正常</source><translation>정상</translation></message>
<message><source>Hms电池</source><translation>배터리</translation></message>
<message><source>Hms相机</source><translation>카메라</translation></message>
<message><source>Hms设备</source><translation>스캐너</translation></message>
<message><source>Hms雷达</source><translation>LiDAR</translation></message>
<message><source>LiDARMsgError</source><translation>LiDAR 오류로 스캔이 불완전할 수 있습니다. 오염되거나 가려지지 않았는지 확인하세요.</translation></message>
<message><source>NTRIP账号</source><translation>NTRIP 계정</translation></message>
<message><source>Project Name</source><translation>프로젝트 이름</translation></message>
<message><source>RTCM数据源</source><translation>RTCM 소스</translation></message>
<message><source>RTK</source><translation>RTK</translation></message>
<message><source>RTK教程</source><translation>RTK 안내</translation></message>
<message><source>RTK数据请求中！</source><translation>RTK 보정 데이터 요청 중…</translation></message>
<message><source>RTK状态</source><translation>RTK 상태</translation></message>
<message><source>RTK设置</source><translation>RTK 설정</translation></message>
<message><source>RTK账号禁用失败！</source><translation>RTK 계정을 비활성화하지 못했습니다.</translation></message>
<message><source>RTK账号禁用成功！</source><translation>RTK 계정을 비활성화했습니다.</translation></message>
<message><source>RTK账号配置失败！</source><translation>RTK 계정을 설정하지 못했습니다.</translation></message>
<message><source>RTK账号配置成功！</source><translation>RTK 계정을 설정했습니다.</translation></message>
<message><source>RecordStateError</source><translation>스캔할 수 없습니다. SD 카드와 남은 공간을 확인하세요</translation></message>
<message><source>RecordStateUnknow</source><translation>스캐너가 아직 준비되지 않았습니다. 잠시 기다리세요</translation></message>
<message><source>RecorderStatusAnormal</source><translation>레코더 이상</translation></message>
<message><source>RtkStatusChangeTip</source><translation>RTK 상태: </translation></message>
<message><source>TextConntionReminder</source><translation>연결 방식을 선택하세요</translation></message>
<message><source>USB网络测试</source><translation>USB 네트워크 테스트</translation></message>
<message><source>Wi-Fi 设置</source><translation>Wi-Fi 설정</translation></message>
<message><source>privacy_policy.pdf</source><translation>privacy_policy-en.pdf</translation></message>
<message><source>tutorial.pdf</source><translation>tutorial-en.pdf</translation></message>
<message><source>上电次数</source><translation>전원 인가 횟수</translation></message>
<message><source>下载</source><translation>다운로드</translation></message>
<message><source>下载固件</source><translation>펌웨어 다운로드</translation></message>
<message><source>下载失败</source><translation>다운로드 실패</translation></message>
<message><source>下载完成</source><translation>다운로드 완료</translation></message>
<message><source>下载进度</source><translation>다운로드 진행률</translation></message>
<message><source>不再提示此版本</source><translation>이 버전 다시 알리지 않기</translation></message>
<message><source>不透明度</source><translation>불투명도</translation></message>
<message><source>中国移动</source><translation>China Mobile</translation></message>
<message><source>从手机中删除？</source><translation>휴대폰에서 삭제할까요?</translation></message>
<message><source>从扫描仪下载的项目会显示在这里。</source><translation>스캐너에서 다운로드한 프로젝트가 여기에 표시됩니다.</translation></message>
<message><source>从扫描仪中删除？</source><translation>스캐너에서 삭제할까요?</translation></message>
<message><source>以下RTK账号的密码无法读取，请重新输入：</source><translation>다음 RTK 계정의 비밀번호를 읽을 수 없습니다. 다시 입력하세요:</translation></message>
<message><source>以及另外 {0} 个</source><translation>외 {0}개</translation></message>
<message><source>作业中，禁止此操作</source><translation>작업 중에는 할 수 없습니다</translation></message>
<message><source>作业报告</source><translation>작업 보고서</translation></message>
<message><source>作业时间</source><translation>작업 시간</translation></message>
<message><source>作业距离</source><translation>작업 거리</translation></message>
<message><source>使用</source><translation>사용</translation></message>
<message><source>使用教程</source><translation>사용 안내</translation></message>
<message><source>保存完成</source><translation>저장 완료</translation></message>
<message><source>保存间隔</source><translation>저장 간격</translation></message>
<message><source>修复部分已知bug</source><translation>알려진 버그 일부를 수정했습니다</translation></message>
<message><source>倾斜角度过大</source><translation>너무 많이 기울었습니다</translation></message>
<message><source>停止扫描</source><translation>스캔 중지</translation></message>
<message><source>关于我们</source><translation>회사 소개</translation></message>
<message><source>关闭</source><translation>닫기</translation></message>
<message><source>内核版本</source><translation>커널 버전</translation></message>
<message><source>内置</source><translation>내장</translation></message>
<message><source>内部版本</source><translation>내부 빌드</translation></message>
<message><source>写</source><translation>쓰기</translation></message>
<message><source>准备中</source><translation>준비 중</translation></message>
<message><source>分辨率</source><translation>해상도</translation></message>
<message><source>初始化中，请保持设备静止</source><translation>초기화 중. 스캐너를 움직이지 마세요</translation></message>
<message><source>删除</source><translation>삭제</translation></message>
<message><source>删除后无法恢复：</source><translation>삭제하면 복구할 수 없습니다:</translation></message>
<message><source>删除失败！</source><translation>삭제 실패!</translation></message>
<message><source>删除成功！</source><translation>삭제되었습니다!</translation></message>
<message><source>删除控制点</source><translation>기준점 삭제</translation></message>
<message><source>刷新</source><translation>새로 고침</translation></message>
<message><source>刷新失败</source><translation>새로 고침 실패</translation></message>
<message><source>刷新失败！</source><translation>새로 고침 실패!</translation></message>
<message><source>剩余电量{0}%</source><translation>배터리 잔량 {0}%</translation></message>
<message><source>剩余电量不足</source><translation>배터리 잔량이 부족합니다</translation></message>
<message><source>剩余空间</source><translation>남은 공간</translation></message>
<message><source>剩余空间不足</source><translation>남은 공간이 부족합니다</translation></message>
<message><source>剩余空间不足{0}G&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>남은 공간 {0}GB 미만&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;초 후 자동 저장하고 종료합니다</translation></message>
<message><source>千寻</source><translation>Qianxun</translation></message>
<message><source>升级失败</source><translation>업데이트 실패</translation></message>
<message><source>升级成功</source><translation>업데이트 완료</translation></message>
<message><source>升级未生效</source><translation>업데이트가 적용되지 않았습니다</translation></message>
<message><source>升级过程中请勿关闭软件或更改网络连接状态</source><translation>업데이트 중에는 앱을 닫거나 네트워크를 변경하지 마세요.</translation></message>
<message><source>升级进度</source><translation>진행률</translation></message>
<message><source>单点解</source><translation>단독 측위</translation></message>
<message><source>卫星数：</source><translation>위성 수: </translation></message>
<message><source>发送模拟GGA</source><translation>테스트 GGA 전송</translation></message>
<message><source>发送模拟RTCM</source><translation>테스트 RTCM 전송</translation></message>
<message><source>取消</source><translation>취소</translation></message>
<message><source>右相机</source><translation>오른쪽 카메라</translation></message>
<message><source>同步</source><translation>동기화</translation></message>
<message><source>同步过的账号会保存在这里</source><translation>동기화한 계정이 여기에 저장됩니다</translation></message>
<message><source>名称只能包含英文字母、数字、汉字、空格和 _ - .</source><translation>영문자, 숫자, 한자, 공백 및 _ - . 만 사용할 수 있습니다</translation></message>
<message><source>启用RTK</source><translation>RTK 사용</translation></message>
<message><source>启用续扫</source><translation>이어서 스캔 사용</translation></message>
<message><source>回放</source><translation>재생</translation></message>
<message><source>固件升级</source><translation>펌웨어 업데이트</translation></message>
<message><source>固件有新版本</source><translation>새 스캐너 펌웨어</translation></message>
<message><source>固件版本</source><translation>펌웨어 버전</translation></message>
<message><source>固定解</source><translation>고정해</translation></message>
<message><source>固定解比例</source><translation>고정해 비율</translation></message>
<message><source>图像质量</source><translation>이미지 품질</translation></message>
<message><source>图片数量</source><translation>사진 수</translation></message>
<message><source>坐标框架</source><translation>좌표계</translation></message>
<message><source>基站连接状态：</source><translation>기지국 연결: </translation></message>
<message><source>处理中</source><translation>처리 중</translation></message>
<message><source>外置</source><translation>외장</translation></message>
<message><source>失败，该名称已被使用</source><translation>실패: 이미 사용 중인 이름입니다</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>RTK를 사용하려면 모바일 데이터를 켜세요.</translation></message>
<message><source>存储路径</source><translation>저장 위치</translation></message>
<message><source>存在同名项目</source><translation>같은 이름의 프로젝트가 있습니다</translation></message>
<message><source>安装</source><translation>설치</translation></message>
<message><source>完成</source><translation>완료</translation></message>
<message><source>完成的扫描会显示在这里。</source><translation>완료된 스캔이 여기에 표시됩니다.</translation></message>
<message><source>定时</source><translation>시간 기준</translation></message>
<message><source>定距</source><translation>거리 기준</translation></message>
<message><source>实时查看并录制点云</source><translation>기록하고 실시간으로 보기</translation></message>
<message><source>密码</source><translation>비밀번호</translation></message>
<message><source>导出</source><translation>내보내기</translation></message>
<message><source>将设备立于标志点上，然后添加控制点</source><translation>스캐너를 표지 위에 세운 뒤 추가하세요</translation></message>
<message><source>尚未连接设备</source><translation>스캐너가 연결되지 않았습니다</translation></message>
<message><source>左相机</source><translation>왼쪽 카메라</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>已保存到 {0}</source><translation>{0}에 저장했습니다</translation></message>
<message><source>已存账号</source><translation>저장된 계정</translation></message>
<message><source>已完成格式化，请重新插拔存储卡！</source><translation>포맷이 완료되었습니다. 카드를 뺐다가 다시 넣으세요</translation></message>
<message><source>已连接</source><translation>연결됨</translation></message>
<message><source>已选 {0} / {1}</source><translation>{1}개 중 {0}개 선택</translation></message>
<message><source>帮助</source><translation>도움말</translation></message>
<message><source>应用</source><translation>앱</translation></message>
<message><source>应用有新版本</source><translation>새 앱 버전</translation></message>
<message><source>建图发生漂移</source><translation>지도에 드리프트가 발생했습니다</translation></message>
<message><source>开始扫描</source><translation>스캔 시작</translation></message>
<message><source>开始时间</source><translation>시작 시간</translation></message>
<message><source>开机次数</source><translation>전원 켠 횟수</translation></message>
<message><source>异常</source><translation>이상</translation></message>
<message><source>强度</source><translation>강도</translation></message>
<message><source>当前SD卡格式不兼容，请格式化后重试</source><translation>SD 카드 형식이 호환되지 않습니다. 포맷 후 다시 시도하세요</translation></message>
<message><source>当前版本：</source><translation>현재 버전: </translation></message>
<message><source>录制中Recorder状态异常</source><translation>레코더가 정상 작동하지 않아 데이터가 손실될 수 있습니다. 중지 후 다시 스캔하는 것이 좋습니다.</translation></message>
<message><source>循环次数</source><translation>충전 사이클</translation></message>
<message><source>性能</source><translation>성능</translation></message>
<message><source>总作业时长</source><translation>총 작업 시간</translation></message>
<message><source>总作业距离</source><translation>총 작업 거리</translation></message>
<message><source>惯导模式</source><translation>관성 항법 모드</translation></message>
<message><source>手动输入模式</source><translation>수동 입력 모드</translation></message>
<message><source>手机</source><translation>휴대폰</translation></message>
<message><source>手机上名为“{0}”的副本可能来自扫描仪上另一个同名项目。下载会替换它。</source><translation>휴대폰의 “{0}” 사본은 스캐너에 있는 같은 이름의 다른 프로젝트의 것일 수 있습니다. 다운로드하면 바뀝니다.</translation></message>
<message><source>手机网络</source><translation>휴대폰</translation></message>
<message><source>打开三维视图</source><translation>3D 보기 열기</translation></message>
<message><source>打开扫描仪，然后加入它的 Wi-Fi 网络。</source><translation>스캐너를 켜고 스캐너의 Wi-Fi에 접속하세요.</translation></message>
<message><source>扫描</source><translation>스캔</translation></message>
<message><source>扫描仪</source><translation>스캐너</translation></message>
<message><source>扫描仪上另有 {0} 个项目无法读取，未列出</source><translation>스캐너의 다른 프로젝트 {0}개는 읽을 수 없어 표시되지 않습니다</translation></message>
<message><source>扫描仪固件</source><translation>스캐너 펌웨어</translation></message>
<message><source>扫描仪地址</source><translation>스캐너 주소</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目</source><translation>스캐너가 프로젝트 {0}개의 삭제를 거부했습니다</translation></message>
<message><source>扫描仪拒绝删除 {0} 个项目：{1}</source><translation>스캐너가 프로젝트 {0}개의 삭제를 거부했습니다: {1}</translation></message>
<message><source>扫描仪拒绝格式化：{0}</source><translation>스캐너가 카드 포맷을 거부했습니다: {0}</translation></message>
<message><source>扫描仪拒绝重命名此项目</source><translation>스캐너가 이 프로젝트의 이름 변경을 거부했습니다</translation></message>
<message><source>扫描仪拒绝重命名：{0}</source><translation>스캐너가 이름 변경을 거부했습니다: {0}</translation></message>
<message><source>扫描仪没有回答，不知 {0} 个项目是否已删除</source><translation>스캐너가 프로젝트 {0}개에 대해 응답하지 않아 삭제되었는지 알 수 없습니다</translation></message>
<message><source>扫描仪没有回答，不知存储卡是否已格式化</source><translation>스캐너가 응답하지 않아 카드가 포맷되었는지 알 수 없습니다</translation></message>
<message><source>扫描仪没有回答，不知是否已重命名</source><translation>스캐너가 응답하지 않아 이름이 바뀌었는지 알 수 없습니다</translation></message>
<message><source>扫描仪未能自动保存并结束工程，请手动停止扫描。</source><translation>스캐너가 스캔을 자동으로 저장하고 종료하지 못했습니다. 직접 중지하세요.</translation></message>
<message><source>扫描警告</source><translation>스캔 경고</translation></message>
<message><source>拍照</source><translation>사진 촬영</translation></message>
<message><source>拍照中，请保持设备稳定</source><translation>촬영 중. 흔들리지 않게 하세요</translation></message>
<message><source>拍照失败！</source><translation>촬영하지 못했습니다.</translation></message>
<message><source>拍照成功！</source><translation>촬영했습니다.</translation></message>
<message><source>拍照模式</source><translation>촬영 모드</translation></message>
<message><source>拍照模式设置失败！</source><translation>촬영 모드를 설정하지 못했습니다.</translation></message>
<message><source>持续时间</source><translation>소요 시간</translation></message>
<message><source>挂载点</source><translation>마운트 포인트</translation></message>
<message><source>控制点</source><translation>기준점</translation></message>
<message><source>控制点PT{0}被删除后将无法重新找回，请谨慎操作</source><translation>기준점 PT{0}은(는) 삭제하면 복구할 수 없습니다.</translation></message>
<message><source>控制点名称</source><translation>기준점 이름</translation></message>
<message><source>控制点名称已使用</source><translation>이미 사용 중인 기준점 이름입니다</translation></message>
<message><source>控制点采集</source><translation>기준점 측정</translation></message>
<message><source>插好 USB 线，然后在手机上开启 USB 网络共享。</source><translation>케이블을 연결하고 휴대폰에서 USB 테더링을 켜세요.</translation></message>
<message><source>操作提示</source><translation>조작 도움말</translation></message>
<message><source>收集中</source><translation>수집 중</translation></message>
<message><source>放置设备</source><translation>스캐너 놓기</translation></message>
<message><source>故障详情</source><translation>오류 세부 정보</translation></message>
<message><source>数据下载</source><translation>데이터 다운로드</translation></message>
<message><source>数据下载过程中请勿关闭软件</source><translation>다운로드 중에는 앱을 닫지 마세요</translation></message>
<message><source>数据保存中</source><translation>저장 중</translation></message>
<message><source>数据采集中</source><translation>스캔 중</translation></message>
<message><source>文件为空或已损坏，请重新下载。</source><translation>파일이 비어 있거나 손상되었습니다. 다시 다운로드하세요.</translation></message>
<message><source>文件缺失</source><translation>파일이 없습니다. 먼저 다운로드하세요</translation></message>
<message><source>断点续扫</source><translation>이어서 스캔</translation></message>
<message><source>新建项目</source><translation>새 프로젝트</translation></message>
<message><source>旋转角度</source><translation>회전 각도</translation></message>
<message><source>无</source><translation>없음</translation></message>
<message><source>无4G信号</source><translation>4G 신호 없음</translation></message>
<message><source>无4G网络连接</source><translation>4G 네트워크 연결 없음</translation></message>
<message><source>无SIM卡</source><translation>SIM 카드 없음</translation></message>
<message><source>无法打开文档</source><translation>문서를 열 수 없습니다</translation></message>
<message><source>无法显示三维视图</source><translation>3D 보기를 표시할 수 없습니다</translation></message>
<message><source>无法显示此点云</source><translation>이 포인트 클라우드를 표시할 수 없습니다</translation></message>
<message><source>无法读取项目列表</source><translation>프로젝트 목록을 읽을 수 없습니다</translation></message>
<message><source>无解</source><translation>측위 불가</translation></message>
<message><source>时间间隔</source><translation>시간 간격</translation></message>
<message><source>是否发送邮箱到 {0} 以联系我们？</source><translation>{0}(으)로 메일을 보낼까요?</translation></message>
<message><source>是否安装固件？</source><translation>펌웨어를 설치할까요?</translation></message>
<message><source>是否拨打{0}以联系我们？</source><translation>{0}(으)로 전화할까요?</translation></message>
<message><source>显示</source><translation>보기</translation></message>
<message><source>显示设置</source><translation>보기 설정</translation></message>
<message><source>暂无可选项目</source><translation>선택할 프로젝트가 없습니다</translation></message>
<message><source>暂无已存账号</source><translation>저장된 계정 없음</translation></message>
<message><source>暂无挂载点</source><translation>마운트 포인트 없음</translation></message>
<message><source>暂无控制点</source><translation>기준점이 없습니다</translation></message>
<message><source>暂无此故障的说明</source><translation>이 오류에 대한 설명이 없습니다.</translation></message>
<message><source>暂无项目</source><translation>아직 프로젝트가 없습니다</translation></message>
<message><source>更新</source><translation>업데이트</translation></message>
<message><source>替换</source><translation>바꾸기</translation></message>
<message><source>替换手机上的副本？</source><translation>휴대폰의 사본을 바꿀까요?</translation></message>
<message><source>最大点数</source><translation>최대 점 개수</translation></message>
<message><source>最新在前</source><translation>최신 순</translation></message>
<message><source>最新版本：</source><translation>최신 버전: </translation></message>
<message><source>最早在前</source><translation>오래된 순</translation></message>
<message><source>有可用更新</source><translation>업데이트가 있습니다</translation></message>
<message><source>服务器</source><translation>서버</translation></message>
<message><source>未插入SD卡</source><translation>SD 카드 없음</translation></message>
<message><source>未插入TF卡</source><translation>TF 카드 없음</translation></message>
<message><source>未收到设备状态</source><translation>스캐너 상태를 받지 못했습니다</translation></message>
<message><source>未知</source><translation>알 수 없음</translation></message>
<message><source>未设置</source><translation>설정 안 됨</translation></message>
<message><source>未连接</source><translation>연결 안 됨</translation></message>
<message><source>本地剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>· 휴대폰 여유 공간: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>权限</source><translation>권한</translation></message>
<message><source>查找设备</source><translation>장치 찾기</translation></message>
<message><source>查看和管理项目</source><translation>프로젝트 보기 및 관리</translation></message>
<message><source>格式化失败，请手动格式化为NTFS格式！</source><translation>포맷에 실패했습니다. 컴퓨터에서 NTFS로 포맷하세요</translation></message>
<message><source>格式化存储卡</source><translation>카드 포맷</translation></message>
<message><source>格式化存储卡？</source><translation>SD 카드를 포맷할까요?</translation></message>
<message><source>格式化将清除卡内所有数据！请谨慎选择！</source><translation>포맷하면 카드의 모든 데이터가 삭제되며 되돌릴 수 없습니다.</translation></message>
<message><source>检测到回环</source><translation>루프가 감지되었습니다</translation></message>
<message><source>检测到本地已预载固件 {0}&#13;&#10;设备当前固件 {1}</source><translation>휴대폰에 펌웨어 {0}이(가) 준비되어 있습니다.&#13;&#10;장치의 현재 펌웨어는 {1}입니다.</translation></message>
<message><source>椭球高：</source><translation>타원체고: </translation></message>
<message><source>模拟器模式</source><translation>시뮬레이터 모드</translation></message>
<message><source>正在保存项目</source><translation>프로젝트 저장 중</translation></message>
<message><source>正在初始化</source><translation>초기화 중</translation></message>
<message><source>正在安装，请稍候</source><translation>설치 중입니다. 기다려 주세요</translation></message>
<message><source>正在格式化中...&#13;&#10;请勿进行操作</source><translation>포맷 중…&#10;조작하지 마세요</translation></message>
<message><source>正在识别扫描仪…</source><translation>스캐너 확인 중…</translation></message>
<message><source>此模块没有更多数据</source><translation>이 모듈에는 측정값이 없습니다</translation></message>
<message><source>此点云不完整：文件只有 {0} 个点，应有 {1} 个</source><translation>이 포인트 클라우드는 불완전합니다: 파일에 {1}개 중 {0}개 점만 있습니다</translation></message>
<message><source>此设备不支持 OpenGL ES 3.1。扫描不受影响。</source><translation>이 기기는 OpenGL ES 3.1을 지원하지 않습니다. 스캔에는 영향이 없습니다.</translation></message>
<message><source>每次开始扫描时也会发送给设备</source><translation>스캔을 시작할 때마다 스캐너에도 전송됩니다</translation></message>
<message><source>测试点云</source><translation>테스트 점군</translation></message>
<message><source>浮点解</source><translation>유동해</translation></message>
<message><source>添加失败！</source><translation>추가 실패!</translation></message>
<message><source>添加控制点</source><translation>기준점 추가</translation></message>
<message><source>清空</source><translation>지우기</translation></message>
<message><source>清除已保存的连接方式</source><translation>저장된 연결 방식 지우기</translation></message>
<message><source>温度</source><translation>온도</translation></message>
<message><source>点云</source><translation>포인트 클라우드</translation></message>
<message><source>点云话题</source><translation>점군 토픽</translation></message>
<message><source>点大小</source><translation>점 크기</translation></message>
<message><source>版本与更新</source><translation>업데이트</translation></message>
<message><source>状态</source><translation>상태</translation></message>
<message><source>球体</source><translation>구</translation></message>
<message><source>生产日期</source><translation>제조일</translation></message>
<message><source>电压</source><translation>전압</translation></message>
<message><source>电池电量不足{0}%&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;秒后将自动保存并结束工程</source><translation>배터리 잔량 {0}% 이하&#10;&lt;color=#{1}&gt;{{0}}&lt;/color&gt;초 후 자동 저장하고 종료합니다</translation></message>
<message><source>电流</source><translation>전류</translation></message>
<message><source>电话支持</source><translation>전화 지원</translation></message>
<message><source>电量</source><translation>배터리</translation></message>
<message><source>相册</source><translation>앨범</translation></message>
<message><source>相机</source><translation>카메라</translation></message>
<message><source>相机保存配置失败！</source><translation>사진 저장 설정을 적용하지 못했습니다.</translation></message>
<message><source>相机设置</source><translation>카메라 설정</translation></message>
<message><source>相机配置失败！</source><translation>카메라 설정을 적용하지 못했습니다.</translation></message>
<message><source>相机配置成功！</source><translation>카메라 설정을 적용했습니다.</translation></message>
<message><source>真彩色</source><translation>트루 컬러</translation></message>
<message><source>硬件版本</source><translation>하드웨어 버전</translation></message>
<message><source>确定</source><translation>확인</translation></message>
<message><source>禁用区域</source><translation>금지</translation></message>
<message><source>移动距离</source><translation>이동 거리</translation></message>
<message><source>移动速度过快</source><translation>이동이 너무 빠릅니다</translation></message>
<message><source>稍后</source><translation>나중에</translation></message>
<message><source>空竹</source><translation>디아볼로</translation></message>
<message><source>端口</source><translation>포트</translation></message>
<message><source>第一人称</source><translation>1인칭</translation></message>
<message><source>第三人称</source><translation>3인칭</translation></message>
<message><source>系统信息</source><translation>시스템 정보</translation></message>
<message><source>系统版本</source><translation>시스템 버전</translation></message>
<message><source>纬度：</source><translation>위도: </translation></message>
<message><source>经度：</source><translation>경도: </translation></message>
<message><source>结果未知，请稍候</source><translation>아직 알 수 없습니다. 기다려 주세요</translation></message>
<message><source>续扫状态</source><translation>이어서 스캔: </translation></message>
<message><source>网络异常</source><translation>네트워크 오류</translation></message>
<message><source>网络测试</source><translation>네트워크 테스트</translation></message>
<message><source>联系我们</source><translation>문의하기</translation></message>
<message><source>自动停止失败</source><translation>자동 중지 실패</translation></message>
<message><source>自定义</source><translation>사용자 지정</translation></message>
<message><source>自由视角</source><translation>자유</translation></message>
<message><source>获取</source><translation>가져오기</translation></message>
<message><source>获取作业报告失败</source><translation>작업 보고서를 가져오지 못했습니다</translation></message>
<message><source>获取网关</source><translation>게이트웨이 가져오기</translation></message>
<message><source>蓝牙</source><translation>블루투스</translation></message>
<message><source>视角</source><translation>시점</translation></message>
<message><source>角度间隔</source><translation>각도 간격</translation></message>
<message><source>解状态</source><translation>측위 상태</translation></message>
<message><source>设备&lt;color=#{0}&gt;未插入SD卡&lt;/color&gt;</source><translation>스캐너: &lt;color=#{0}&gt;SD 카드 없음&lt;/color&gt;</translation></message>
<message><source>设备上没有项目，或未能读取项目列表</source><translation>프로젝트가 없거나 목록을 받지 못했습니다</translation></message>
<message><source>设备健康</source><translation>스캐너 상태</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;{1}&lt;/color&gt;</source><translation>스캐너 여유 공간: &lt;color=#{0}&gt;{1}&lt;/color&gt;</translation></message>
<message><source>设备剩余空间&lt;color=#{0}&gt;未知&lt;/color&gt;</source><translation>스캐너 여유 공간: &lt;color=#{0}&gt;알 수 없음&lt;/color&gt;</translation></message>
<message><source>设备存储空间不足</source><translation>스캐너 저장 공간 부족</translation></message>
<message><source>设备存储空间不足，数据强制保存中</source><translation>저장 공간 부족으로 강제 저장 중</translation></message>
<message><source>设备将重启，升级是否生效以其报告的版本为准</source><translation>장치가 다시 시작됩니다. 업데이트 적용 여부는 장치가 알리는 버전으로 확인됩니다.</translation></message>
<message><source>设备就绪</source><translation>준비 완료</translation></message>
<message><source>设备就绪时才能修改这些设置</source><translation>스캐너가 준비 상태일 때만 변경할 수 있습니다</translation></message>
<message><source>设备接口文档</source><translation>스캐너 API 문서</translation></message>
<message><source>设备断连，请连接设备</source><translation>연결이 끊겼습니다. 스캐너를 연결하세요</translation></message>
<message><source>设备旋转过快</source><translation>회전이 너무 빠릅니다</translation></message>
<message><source>设备未插入TF卡</source><translation>스캐너에 TF 카드가 없습니다</translation></message>
<message><source>设备标记</source><translation>스캐너 마커</translation></message>
<message><source>设备版本：</source><translation>장치 버전: </translation></message>
<message><source>设备版本：{0}，可能仍在安装 {1}</source><translation>장치 버전: {0}, {1} 설치 중일 수 있음</translation></message>
<message><source>设备网络</source><translation>장치</translation></message>
<message><source>设备自检中</source><translation>자가 진단 중</translation></message>
<message><source>设备连接已断开</source><translation>장치 연결이 끊어졌습니다</translation></message>
<message><source>设置文件无法读取，已恢复默认设置。原文件保存为 {0}。</source><translation>설정을 읽을 수 없어 기본값으로 되돌렸습니다. 이전 파일은 {0}(으)로 보관되어 있습니다.</translation></message>
<message><source>语言</source><translation>언어</translation></message>
<message><source>请保持设备静止，直到开始采集</source><translation>스캔이 시작될 때까지 움직이지 마세요</translation></message>
<message><source>请先下载项目，再回放其点云。</source><translation>포인트 클라우드를 재생하려면 먼저 다운로드하세요.</translation></message>
<message><source>请先连接扫描仪</source><translation>먼저 스캐너를 연결하세요</translation></message>
<message><source>请勿使用VPN</source><translation>VPN을 꺼 주세요.</translation></message>
<message><source>请勿关闭设备或取出SD卡</source><translation>전원을 끄거나 SD 카드를 빼지 마세요</translation></message>
<message><source>请勿关闭软件，下载完成后，连接设备会自动进行升级</source><translation>앱을 닫지 마세요. 다운로드 후 장치를 연결하면 업데이트가 안내됩니다.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Wi-Fi 설정에서 알맞은 네트워크를 선택하세요.</translation></message>
<message><source>请将设备平稳放置，朝向特征丰富的区域，初始化期间请勿移动或遮挡设备。</source><translation>특징이 많은 곳을 향해 안정된 바닥에 놓으세요. 초기화 중에는 움직이거나 가리지 마세요.</translation></message>
<message><source>请开启流量！</source><translation>모바일 데이터를 켜세요.</translation></message>
<message><source>请检查与扫描仪的连接，然后刷新。</source><translation>스캐너 연결을 확인한 후 새로 고치세요.</translation></message>
<message><source>请输入服务器！</source><translation>서버를 입력하세요.</translation></message>
<message><source>请输入端口！</source><translation>포트를 입력하세요.</translation></message>
<message><source>请选择要续扫的项目</source><translation>이어서 스캔할 프로젝트 선택</translation></message>
<message><source>读写</source><translation>읽기 및 쓰기</translation></message>
<message><source>调试</source><translation>디버그</translation></message>
<message><source>账号</source><translation>계정</translation></message>
<message><source>账号类型</source><translation>계정 유형</translation></message>
<message><source>距离间隔</source><translation>거리 간격</translation></message>
<message><source>跟随手机</source><translation>휴대폰과 동일</translation></message>
<message><source>跟随设备</source><translation>기본값</translation></message>
<message><source>返回</source><translation>뒤로</translation></message>
<message><source>连接中</source><translation>연결 중</translation></message>
<message><source>连接成功</source><translation>연결됨</translation></message>
<message><source>连接方式</source><translation>연결 방식</translation></message>
<message><source>选择挂载点</source><translation>마운트 포인트 선택</translation></message>
<message><source>选择项目</source><translation>프로젝트 선택</translation></message>
<message><source>通过usb连接设备</source><translation>USB로 연결</translation></message>
<message><source>通过wifi连接设备</source><translation>Wi-Fi로 연결</translation></message>
<message><source>通过蓝牙连接设备</source><translation>블루투스로 연결</translation></message>
<message><source>邮件支持</source><translation>이메일 지원</translation></message>
<message><source>部分保存的数据无法读取</source><translation>저장된 데이터 일부를 읽을 수 없습니다</translation></message>
<message><source>配准失败</source><translation>정합 실패</translation></message>
<message><source>配准失败提示</source><translation>기준 프로젝트와 정합하지 못했습니다. 스캔을 중지할까요?</translation></message>
<message><source>配准成功</source><translation>정합 성공</translation></message>
<message><source>配准成功提示</source><translation>기준 프로젝트와 정합되었습니다. 스캔을 계속하세요.</translation></message>
<message><source>采集完成</source><translation>측정 완료</translation></message>
<message><source>采集过程中请保持设备静止</source><translation>측정 중에는 스캐너를 움직이지 마세요</translation></message>
<message><source>采集进度</source><translation>진행률</translation></message>
<message><source>里程计话题</source><translation>오도메트리 토픽</translation></message>
<message><source>重启后生效</source><translation>다시 시작 후 적용</translation></message>
<message><source>重命名</source><translation>이름 바꾸기</translation></message>
<message><source>重命名失败</source><translation>이름을 바꾸지 못했습니다</translation></message>
<message><source>问题反馈</source><translation>의견 보내기</translation></message>
<message><source>隐私政策</source><translation>개인정보 처리방침</translation></message>
<message><source>雷达型号</source><translation>LiDAR 모델</translation></message>
<message><source>非法区域，禁用RTK！</source><translation>제한 구역이므로 RTK를 사용할 수 없습니다.</translation></message>
<message><source>项目名称</source><translation>프로젝트 이름</translation></message>
<message><source>项目大小</source><translation>프로젝트 크기</translation></message>
<message><source>项目已保存到设备。</source><translation>프로젝트가 스캐너에 저장되었습니다.</translation></message>
<message><source>预载版本：</source><translation>받아 둔 버전: </translation></message>
<message><source>高度</source><translation>높이</translation></message>
</context>
</TS>
