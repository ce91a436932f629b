<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
<name>App</name>
<message><source>GPS PPS模式</source><translation>GPS PPS 모드</translation></message>
<message><source>关闭</source><translation>닫기</translation></message>
<message><source>准备中</source><translation>준비 중</translation></message>
<message><source>单点解</source><translation>단독 측위</translation></message>
<message><source>取消</source><translation>취소</translation></message>
<message><source>固定解</source><translation>고정해</translation></message>
<message><source>处理中</source><translation>처리 중</translation></message>
<message><source>差分解</source><translation>DGNSS</translation></message>
<message><source>异常</source><translation>이상</translation></message>
<message><source>惯导模式</source><translation>관성 항법 모드</translation></message>
<message><source>手动输入模式</source><translation>수동 입력 모드</translation></message>
<message><source>收集中</source><translation>수집 중</translation></message>
<message><source>无解</source><translation>측위 불가</translation></message>
<message><source>未知</source><translation>알 수 없음</translation></message>
<message><source>未连接</source><translation>연결 안 됨</translation></message>
<message><source>模拟器模式</source><translation>시뮬레이터 모드</translation></message>
<message><source>浮点解</source><translation>유동해</translation></message>
<message><source>清空</source><translation>지우기</translation></message>
<message><source>确定</source><translation>확인</translation></message>
<message><source>返回</source><translation>뒤로</translation></message>
<message><source>连接中</source><translation>연결 중</translation></message>
<message><source>连接成功</source><translation>연결됨</translation></message>
<message><source>配准失败</source><translation>정합 실패</translation></message>
<message><source>配准成功</source><translation>정합 성공</translation></message>
<message><source>项目名称</source><translation>프로젝트 이름</translation></message>
</context>
</TS>
