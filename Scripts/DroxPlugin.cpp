#include "Scripts/DroxPlugin.h"

#include "Scripts/Common/DeEn.h"
#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/DroxNtrip/DroxNtripAndorid.h"
#include "Scripts/Common/DroxNtrip/DroxNtripCommon.h"
#include "Scripts/Common/JsonToken.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Types.h"
#include "Scripts/Common/UserData.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "engine/core/RichText.h"
#include "engine/phone/Phone.h"

#include <QCoreApplication>

namespace Quorvel {
namespace {

using namespace Common::DroxNtrip;

/// A modem reports 0 for no signal, and 99 when it cannot tell.
constexpr bool HasSignal(int signalStrength) {
    return signalStrength >= 1 && signalStrength <= 31;
}

Common::UserData DescribeProject(Common::JsonToken systemInfo, const Engine::Json& projectInfo) {
    Common::UserData record;
    record.version.app = QCoreApplication::applicationVersion();
    record.version.firmware = systemInfo["version"]["firmware"].As<QString>().value_or(QString());
    record.data_type = Common::UserDataType::ProjectInfo;
    record.device_sn = systemInfo["info"]["SN"].As<QString>().value_or(QString());
    record.identifier = Engine::Phone::Current().DeviceIdentifier();
    record.data = Engine::ToCompactText(projectInfo);
    return record;
}

} // namespace

void DroxPlugin::OnStart() {
    rtcmOverride.Load();
    _internet.Answered.AddListener([this](bool succeeded) { ShowOutcome(succeeded); });
    if (Engine::AndroidBridge* android = Engine::Phone::Current().Android()) {
        _host.SetUp(*android, EnablePictureInPicture);
        _internet.SetUp(*android);
    }
    _ntrip.SetUp(MakeNtripClient());
    _mountPoints.SetUp(MakeNtripClient());
}

std::unique_ptr<IDroxNtrip> DroxPlugin::MakeNtripClient() const {
    if (Engine::AndroidBridge* android = Engine::Phone::Current().Android())
        return std::make_unique<DroxNtripAndorid>(*android, _host.Activity());
    return std::make_unique<DroxNtripCommon>();
}

void DroxPlugin::OnFrame() {
    _ntrip.RunQueuedCalls();
    _mountPoints.RunQueuedCalls();
}

void DroxPlugin::OnMessage(const QString& method, const QString& payload) {
    if (method == "Process")
        Process(payload);
    else if (method == "Process4G")
        Process4G(payload);
    else if (method == "Log")
        Log(payload);
}

std::optional<QString> DroxPlugin::GetUsbNetGateway_Directly() const {
    return _host.QueryUsbAddress("getUsbNetworkIPFromInterfaces");
}

std::optional<QString> DroxPlugin::GetUsbDeviceStartIP() const {
    return _host.QueryUsbAddress("getUsbTetheringIP");
}

void DroxPlugin::TestNetwork() const {
    if (!SystemMonitor::systemInfo)
        return;
    const auto& rtk = SystemMonitor::systemInfo->rtk.rtkData;
    const auto source = static_cast<Types::RtkRtcmSourceType>(rtk.rtcmSource);
    if (source == Types::RtkRtcmSourceType::External)
        _internet.Test();
    else if (source == Types::RtkRtcmSourceType::Internal)
        ShowOutcome(HasSignal(rtk.signalStrength));
}

void DroxPlugin::SendUserData(const Engine::Json& systemInfo, const Engine::Json& projectInfo) const {
    const QString record = Engine::ToCompactText(DescribeProject(systemInfo, projectInfo).ToJson());
    const QString body = Common::DeEn::EncryptByReverseBits(record);
    LOG::PrintVariable("bodyCipherText", body);
    LOG::PrintVariable("bodyPlainText", Common::DeEn::DecryptByReverseBits(body));
    FastPostVia4G(Common::Deployment::Current().cloudServiceUrl + "/admin-api/oa/dc/create", body);
}

void DroxPlugin::RestartDroxNtrip() {
    StopDroxNtrip();
    StartDroxNtrip();
}

void DroxPlugin::SendFakeRTCM() {
    LOG::LogWarn("click SendFakeRTCM()");
    Process(R"({"code": 2, "data": "this is a test data", "msg": "this is a test msg"})");
}

void DroxPlugin::Process(const QString& response) {
    const auto answer = DroxResponse::Parse(response);
    if (!answer)
        LOG::LogErr("An NTRIP answer is no JSON object with an integer code.");
    else if (answer->code == NtripDataFlag::Connected)
        ProcessRTCM(answer->code, answer->data);
    else if (answer->code == NtripDataFlag::SourceTableUpdated)
        ProcessSourceTable(answer->code, answer->data);
}

void DroxPlugin::ProcessRTCM(NtripDataFlag flag, const QString& RTCM) {
    if (flag == NtripDataFlag::Connected)
        _ntrip.PublishRTCM(RTCM);
}

void DroxPlugin::ProcessSourceTable(NtripDataFlag status, const QString& data) {
    _mountPoints.TakeSourceTable(status == NtripDataFlag::SourceTableUpdated ? data : QString());
}

void DroxPlugin::Log(const QString& msg) {
    LOG::Log("[DroxPlugin] " + Engine::RichText::Literal(msg));
}

void DroxPlugin::ShowOutcome(bool succeeded) const {
    toast->ShowMessage(succeeded ? "OK" : "Error", 2);
}

} // namespace Quorvel
