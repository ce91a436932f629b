#include "Scripts/Plugin/NtripSupervisor.h"

#include "Scripts/Common/DroxNtrip/NtripAccountStore.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "engine/phone/Phone.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Plugin {
namespace {

using Common::DroxNtrip::NtripAccount;
using Common::DroxNtrip::NtripAccountStore;

constexpr double CheckPeriod = 1;
constexpr double PauseAfterStart = 30;
constexpr double StartDelay = 1;
constexpr int AttemptsPerRun = 10;

// What the device is told in place of its own modem's readings.
constexpr int FullSignal = 30;
constexpr int NoModem = -1;
constexpr int StationConnected = 2;

NtripAccount CurrentAccount() {
    const auto saved = NtripAccountStore(*Settings::userConfig).Read();
    return saved.empty() ? NtripAccount() : saved.front().ToNtripAccount();
}

bool IsPosition(const QString& sentence) {
    return sentence.contains("GGA") && !sentence.contains("GGA,,");
}

} // namespace

void NtripSupervisor::SetUp(std::unique_ptr<Client> client) {
    rtkRtcm.uuid = Engine::Phone::Current().DeviceIdentifier();
    NtripAccountStore(*Settings::userConfig).ProtectPlainPasswords();
    droxNtrip = std::move(client);
    StartTask(TimerDroxNtripMonitor());
}

void NtripSupervisor::RunQueuedCalls() {
    if (droxNtrip)
        droxNtrip->RunQueuedCalls();
}

void NtripSupervisor::Start() {
    delayStartDroxNtrip.Stop();
    timerRosRtkNmeaCallback.Stop();
    delayStartDroxNtrip = StartTask(DelayStartDroxNtrip(StartDelay));
    timerRosRtkNmeaCallback = StartTask(TimerRosRtkNmeaCallback());
}

void NtripSupervisor::Stop() {
    delayStartDroxNtrip.Stop();
    timerRosRtkNmeaCallback.Stop();
    if (IsRun())
        droxNtrip->Stop();
}

Engine::Task<> NtripSupervisor::TimerDroxNtripMonitor() {
    for (;;) {
        // A failing call into the plugin must not end the supervision.
        bool restarted = false;
        Engine::RunLogged([&] { restarted = Supervise(); });
        co_await Engine::Seconds(restarted ? PauseAfterStart : CheckPeriod);
    }
}

bool NtripSupervisor::Supervise() {
    const auto source = _plugin.RtcmSource();
    if (source == Types::RtkRtcmSourceType::External) {
        if (IsRun() && !_plugin.rtcmOverride.rtcmDebug)
            return false;
        Stop();
        Start();
        return true;
    }
    if (source && IsRun())
        Stop();
    return false;
}

Engine::Task<> NtripSupervisor::DelayStartDroxNtrip(double delay) {
    co_await Engine::Seconds(delay);
    const NtripAccount account = CurrentAccount();
    LOG::PrintVariable("ntripAccount", account.ToJsonTextWithoutPassword());
    if (!droxNtrip)
        co_return LOG::LogErr("droxNtrip is null");
    droxNtrip->SetConfig(account, std::bind_front(&DroxPlugin::Process, &_plugin), &DroxPlugin::Log, AttemptsPerRun);
    droxNtrip->Start();
}

Engine::Task<> NtripSupervisor::TimerRosRtkNmeaCallback() {
    for (;; co_await Engine::NextFrame()) {
        if (!_plugin.rosManager || !_plugin.rosManager->rtkNmea.isAvaiable)
            continue;
        for (const auto& message : _plugin.rosManager->rtkNmea.TakeAll())
            Engine::RunLogged([&] { HandleSentence(message.data); });
    }
}

void NtripSupervisor::HandleSentence(const QString& sentence) {
    ++SystemMonitor::fps["rosRtkNmeaFPS"].count;
    if (!IsPosition(sentence))
        return;
    rtkRtcm.recv_time = Utils::GetUtcTimeStamp();
    rtkRtcm.GGA = sentence;
    SendGGA(sentence);
    LOG::Log("Kembra ===>>> DroxNtrip: " + sentence);
}

void NtripSupervisor::SendGGA(const QString& GGA) {
    if (IsRun())
        droxNtrip->SendGGA(GGA);
    else
        LOG::LogErr(droxNtrip ? "droxNtrip isn't run" : "droxNtrip is null");
}

void NtripSupervisor::PublishRTCM(const QString& RTCM) {
    if (!_plugin.rosManager || !_plugin.rosManager->rtkRtcm.isAvaiable)
        return;
    rtkRtcm.RTCM = RTCM;
    rtkRtcm.send_time = Utils::GetUtcTimeStamp();
    rtkRtcm.signal_strength = _plugin.IsCellularEnabled(true) ? FullSignal : NoModem;
    rtkRtcm.station_connection_status = StationConnected;
    _plugin.rosManager->rtkRtcm.Publish({rtkRtcm.ToJsonText()});
}

void NtripSupervisor::StartFakeGGA() {
    StopFakeGGA();
    timerSendFakeGGA = StartTask(TimerSendFakeGGA());
}

Engine::Task<> NtripSupervisor::TimerSendFakeGGA() {
    while (droxNtrip) {
        droxNtrip->SendFakeGGA();
        co_await Engine::Seconds(0.1);
    }
}

} // namespace Quorvel::Plugin
