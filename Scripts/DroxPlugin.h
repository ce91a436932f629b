#pragma once

#include "Scripts/Plugin/AndroidHost.h"
#include "Scripts/Plugin/InternetAccess.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

namespace Quorvel {

namespace UI {
class Toast;
}

/// The app's front to the maker's Android plugin, which lets the phone reach the internet over its cellular network
/// while it talks to the device over Wi-Fi or USB. Off Android the queries answer their defaults.
class DroxPlugin : public Engine::Component {
public:
    /// The plugin addresses its answers to the scene object of this name.
    static constexpr auto ObjectName = "DroxPlugin";

    bool EnablePictureInPicture = false;
    UI::Toast* toast = nullptr;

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

    void Process4G(const QString& response) const { _internet.Process(response); }
    static void Log(const QString& msg);

protected:
    void OnStart() override;
    void OnMessage(const QString& method, const QString& payload) override;

private:
    void ShowOutcome(bool succeeded) const;

    Plugin::AndroidHost _host;
    Plugin::InternetAccess _internet{_host};
};

} // namespace Quorvel
