<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>GPS PPS 모드</translation></message>
<message><source>RTCM数据源</source><translation>RTCM 소스</translation></message>
<message><source>USB网络测试</source><translation>USB 네트워크 테스트</translation></message>
<message><source>关闭</source><translation>닫기</translation></message>
<message><source>准备中</source><translation>준비 중</translation></message>
<message><source>单点解</source><translation>단독 측위</translation></message>
<message><source>发送模拟GGA</source><translation>테스트 GGA 전송</translation></message>
<message><source>发送模拟RTCM</source><translation>테스트 RTCM 전송</translation></message>
<message><source>取消</source><translation>취소</translation></message>
<message><source>启用续扫</source><translation>이어서 스캔 사용</translation></message>
<message><source>固定解</source><translation>고정해</translation></message>
<message><source>处理中</source><translation>처리 중</translation></message>
<message><source>如需使用RTK，请开启流量</source><translation>RTK를 사용하려면 모바일 데이터를 켜세요.</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>이상</translation></message>
<message><source>惯导模式</source><translation>관성 항법 모드</translation></message>
<message><source>手动输入模式</source><translation>수동 입력 모드</translation></message>
<message><source>手机网络</source><translation>휴대폰</translation></message>
<message><source>收集中</source><translation>수집 중</translation></message>
<message><source>无解</source><translation>측위 불가</translation></message>
<message><source>暂无挂载点</source><translation>마운트 포인트 없음</translation></message>
<message><source>未知</source><translation>알 수 없음</translation></message>
<message><source>未连接</source><translation>연결 안 됨</translation></message>
<message><source>查找设备</source><translation>장치 찾기</translation></message>
<message><source>模拟器模式</source><translation>시뮬레이터 모드</translation></message>
<message><source>浮点解</source><translation>유동해</translation></message>
<message><source>清空</source><translation>지우기</translation></message>
<message><source>确定</source><translation>확인</translation></message>
<message><source>禁用区域</source><translation>금지</translation></message>
<message><source>网络异常</source><translation>네트워크 오류</translation></message>
<message><source>获取网关</source><translation>게이트웨이 가져오기</translation></message>
<message><source>设备网络</source><translation>장치</translation></message>
<message><source>设备连接已断开</source><translation>장치 연결이 끊어졌습니다</translation></message>
<message><source>请勿使用VPN</source><translation>VPN을 꺼 주세요.</translation></message>
<message><source>请在WIFI连接页面中选择合适的网络</source><translation>Wi-Fi 설정에서 알맞은 네트워크를 선택하세요.</translation></message>
<message><source>跟随设备</source><translation>기본값</translation></message>
<message><source>返回</source><translation>뒤로</translation></message>
<message><source>连接中</source><translation>연결 중</translation></message>
<message><source>连接成功</source><translation>연결됨</translation></message>
<message><source>选择挂载点</source><translation>마운트 포인트 선택</translation></message>
<message><source>配准失败</source><translation>정합 실패</translation></message>
<message><source>配准成功</source><translation>정합 성공</translation></message>
<message><source>项目名称</source><translation>프로젝트 이름</translation></message>
</context>
</TS>
