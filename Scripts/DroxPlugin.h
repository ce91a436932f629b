#pragma once

#include "Scripts/Common/DroxNtrip/DroxResponse.h"
#include "Scripts/Plugin/AndroidHost.h"
#include "Scripts/Plugin/InternetAccess.h"
#include "Scripts/Plugin/MountPointRequest.h"
#include "Scripts/Plugin/NtripSupervisor.h"
#include "Scripts/Plugin/RtcmSourceOverride.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

namespace Quorvel {

namespace ROS {
class RosManager;
}

namespace UI {
class MountPointManager;
class Toast;
} // namespace UI

/// The app's front to the maker's Android plugin, which lets the phone reach the internet over its cellular network
/// while it talks to the device over Wi-Fi or USB. Off Android the queries answer their defaults, and
/// the corrections that it relays from an NTRIP caster to the device come over a socket of our own.
class DroxPlugin : public Engine::Component {
public:
    /// The plugin addresses its answers to the scene object of this name.
    static constexpr auto ObjectName = "DroxPlugin";

    bool EnablePictureInPicture = false;
    UI::Toast* toast = nullptr;
    ROS::RosManager* rosManager = nullptr;
    UI::MountPointManager* mountPointManager = nullptr;
    Plugin::RtcmSourceOverride rtcmOverride;

    bool IsCellularEnabled(bool defaultValue) const { return _host.IsCellularEnabled(defaultValue); }
    bool IsVpnEnabled(bool defaultValue) const { return _host.IsVpnEnabled(defaultValue); }
    bool CheckUsbNetwork() const { return _host.CheckUsbNetwork(); }

    /// The phone's own address on USB: empty when it has none, and none when the plugin cannot be asked.
    std::optional<QString> GetUsbNetGateway_Directly() const;
    std::optional<QString> GetUsbDeviceStartIP() const;

    /// Shows whether the device's source of corrections reaches the internet.
    void TestNetwork() const;

    void ConfigDroxRequest4G() const { _internet.Configure(); }
    void FastPostVia4G(const QString& url, const QString& body) const { _internet.Post(url, body); }
    void SendUserData(const Engine::Json& systemInfo, const Engine::Json& projectInfo) const;

    /// Where the device takes its corrections from, or what the debug override says. None while there is no status.
    std::optional<Types::RtkRtcmSourceType> RtcmSource() const { return rtcmOverride.Current(); }
    void DebugRtcmSource(Types::RtkRtcmSourceType value) { rtcmOverride.Set(value); }

    /// The client starts a second later, with the first of the saved accounts.
    void StartDroxNtrip() { _ntrip.Start(); }
    void StopDroxNtrip() { _ntrip.Stop(); }
    void RestartDroxNtrip();
    void SendGGA(const QString& GGA) { _ntrip.SendGGA(GGA); }

    /// The first asks a caster for its source table; the second shows the mount points in it, once they have come.
    void AutoGetMountPoint(const Common::DroxNtrip::NtripAccount& ntripAccount) { _mountPoints.Fetch(ntripAccount); }
    void ShowMountPointManager() { _mountPoints.ShowWhenFetched(); }

    void SendFakeGGAStart() { _ntrip.StartFakeGGA(); }
    void SendFakeGGAStop() { _ntrip.StopFakeGGA(); }
    void SendFakeRTCM();

    /// An answer of either NTRIP client.
    void Process(const QString& response);
    void ProcessRTCM(Common::DroxNtrip::NtripDataFlag flag, const QString& RTCM);
    void ProcessSourceTable(Common::DroxNtrip::NtripDataFlag status, const QString& data);

    void Process4G(const QString& response) const { _internet.Process(response); }
    static void Log(const QString& msg);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnMessage(const QString& method, const QString& payload) override;
    void OnQuit() override { StopDroxNtrip(); }

private:
    std::unique_ptr<Common::DroxNtrip::IDroxNtrip> MakeNtripClient() const;
    void ShowOutcome(bool succeeded) const;

    Plugin::AndroidHost _host;
    Plugin::InternetAccess _internet{_host};
    Plugin::NtripSupervisor _ntrip{*this};
    Plugin::MountPointRequest _mountPoints{*this};
};

} // namespace Quorvel
