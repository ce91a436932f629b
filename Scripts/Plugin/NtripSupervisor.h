#pragma once

#include "Scripts/Common/DroxNtrip/IDroxNtrip.h"
#include "Scripts/Common/DroxNtrip/RtkRtcm.h"
#include "engine/tasks/TaskOwner.h"

namespace Quorvel {
class DroxPlugin;
}

namespace Quorvel::Plugin {

/// Runs the NTRIP client while the device takes its corrections from the phone, and carries positions from the device
/// to the caster and corrections back.
class NtripSupervisor : private Engine::TaskOwner {
public:
    using Client = Common::DroxNtrip::IDroxNtrip;

    explicit NtripSupervisor(DroxPlugin& plugin) : _plugin(plugin) {}

    /// Takes the client, and supervises it from now on.
    void SetUp(std::unique_ptr<Client> client);
    void RunQueuedCalls();

    void Start();
    void Stop();

    void SendGGA(const QString& GGA);
    void PublishRTCM(const QString& RTCM);

    void StartFakeGGA();
    void StopFakeGGA() { timerSendFakeGGA.Stop(); }

private:
    Engine::Task<> TimerDroxNtripMonitor();
    Engine::Task<> DelayStartDroxNtrip(double delay);
    Engine::Task<> TimerRosRtkNmeaCallback();
    Engine::Task<> TimerSendFakeGGA();

    /// True when it has started the client afresh.
    bool Supervise();
    void HandleSentence(const QString& sentence);
    bool IsRun() const { return droxNtrip && droxNtrip->IsRun(); }

    DroxPlugin& _plugin;
    std::unique_ptr<Client> droxNtrip;
    Common::DroxNtrip::RtkRtcm rtkRtcm;
    Engine::TaskHandle delayStartDroxNtrip;
    Engine::TaskHandle timerRosRtkNmeaCallback;
    Engine::TaskHandle timerSendFakeGGA;
};

} // namespace Quorvel::Plugin
