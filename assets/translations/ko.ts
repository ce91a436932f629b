<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
<name>App</name>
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
<message><source>RTCM数据源</source><translation>RTCM 소스</translation></message>
<message><source>USB网络测试</source><translation>USB 네트워크 테스트</translation></message>
<message><source>上电次数</source><translation>전원 인가 횟수</translation></message>
<message><source>关闭</source><translation>닫기</translation></message>
<message><source>内核版本</source><translation>커널 버전</translation></message>
<message><source>内置</source><translation>내장</translation></message>
<message><source>写</source><translation>쓰기</translation></message>
<message><source>准备中</source><translation>준비 중</translation></message>
<message><source>单点解</source><translation>단독 측위</translation></message>
<message><source>发送模拟GGA</source><translation>테스트 GGA 전송</translation></message>
<message><source>发送模拟RTCM</source><translation>테스트 RTCM 전송</translation></message>
<message><source>取消</source><translation>취소</translation></message>
<message><source>启用续扫</source><translation>이어서 스캔 사용</translation></message>
<message><source>固件版本</source><translation>펌웨어 버전</translation></message>
<message><source>固定解</source><translation>고정해</translation></message>
<message><source>处理中</source><translation>처리 중</translation></message>
<message><source>外置</source><translation>외장</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>RTK를 사용하려면 모바일 데이터를 켜세요.</translation></message>
<message><source>存储路径</source><translation>저장 위치</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>开机次数</source><translation>전원 켠 횟수</translation></message>
<message><source>异常</source><translation>이상</translation></message>
<message><source>循环次数</source><translation>충전 사이클</translation></message>
<message><source>总作业时长</source><translation>총 작업 시간</translation></message>
<message><source>总作业距离</source><translation>총 작업 거리</translation></message>
<message><source>惯导模式</source><translation>관성 항법 모드</translation></message>
<message><source>手动输入模式</source><translation>수동 입력 모드</translation></message>
<message><source>手机网络</source><translation>휴대폰</translation></message>
<message><source>收集中</source><translation>수집 중</translation></message>
<message><source>故障详情</source><translation>오류 세부 정보</translation></message>
<message><source>无</source><translation>없음</translation></message>
<message><source>无解</source><translation>측위 불가</translation></message>
<message><source>暂无挂载点</source><translation>마운트 포인트 없음</translation></message>
<message><source>暂无此故障的说明</source><translation>이 오류에 대한 설명이 없습니다.</translation></message>
<message><source>未插入TF卡</source><translation>TF 카드 없음</translation></message>
<message><source>未收到设备状态</source><translation>스캐너 상태를 받지 못했습니다</translation></message>
<message><source>未知</source><translation>알 수 없음</translation></message>
<message><source>未连接</source><translation>연결 안 됨</translation></message>
<message><source>权限</source><translation>권한</translation></message>
<message><source>查找设备</source><translation>장치 찾기</translation></message>
<message><source>模拟器模式</source><translation>시뮬레이터 모드</translation></message>
<message><source>此模块没有更多数据</source><translation>이 모듈에는 측정값이 없습니다</translation></message>
<message><source>浮点解</source><translation>유동해</translation></message>
<message><source>清空</source><translation>지우기</translation></message>
<message><source>温度</source><translation>온도</translation></message>
<message><source>状态</source><translation>상태</translation></message>
<message><source>生产日期</source><translation>제조일</translation></message>
<message><source>电压</source><translation>전압</translation></message>
<message><source>电流</source><translation>전류</translation></message>
<message><source>电量</source><translation>배터리</translation></message>
<message><source>硬件版本</source><translation>하드웨어 버전</translation></message>
<message><source>确定</source><translation>확인</translation></message>
<message><source>禁用区域</source><translation>금지</translation></message>
<message><source>系统版本</source><translation>시스템 버전</translation></message>
<message><source>网络异常</source><translation>네트워크 오류</translation></message>
<message><source>获取网关</source><translation>게이트웨이 가져오기</translation></message>
<message><source>解状态</source><translation>측위 상태</translation></message>
<message><source>设备健康</source><translation>스캐너 상태</translation></message>
<message><source>设备未插入TF卡</source><translation>스캐너에 TF 카드가 없습니다</translation></message>
<message><source>设备网络</source><translation>장치</translation></message>
<message><source>设备连接已断开</source><translation>장치 연결이 끊어졌습니다</translation></message>
<message><source>请勿使用VPN</source><translation>VPN을 꺼 주세요.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Wi-Fi 설정에서 알맞은 네트워크를 선택하세요.</translation></message>
<message><source>读写</source><translation>읽기 및 쓰기</translation></message>
<message><source>跟随设备</source><translation>기본값</translation></message>
<message><source>返回</source><translation>뒤로</translation></message>
<message><source>连接中</source><translation>연결 중</translation></message>
<message><source>连接成功</source><translation>연결됨</translation></message>
<message><source>选择挂载点</source><translation>마운트 포인트 선택</translation></message>
<message><source>配准失败</source><translation>정합 실패</translation></message>
<message><source>配准成功</source><translation>정합 성공</translation></message>
<message><source>雷达型号</source><translation>LiDAR 모델</translation></message>
<message><source>项目名称</source><translation>프로젝트 이름</translation></message>
</context>
</TS>
