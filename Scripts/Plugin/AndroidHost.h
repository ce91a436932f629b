#pragma once

#include "engine/phone/AndroidBridge.h"

#include <optional>

namespace Quorvel::Plugin {

/// The plugin's activity and network classes. Until SetUp, and so off Android, each query answers its default.
class AndroidHost {
public:
    /// Asks for the plugin's permissions, and binds the process's own sockets to Wi-Fi or USB tethering.
    void SetUp(Engine::AndroidBridge& android, bool enablePictureInPicture);

    /// The host activity, which most of the plugin's calls take.
    const std::shared_ptr<Engine::AndroidObject>& Activity() const { return kembraActivity; }

    bool IsCellularEnabled(bool defaultValue) const;
    bool IsVpnEnabled(bool defaultValue) const;
    bool CheckUsbNetwork() const;

    /// The answer of one of the plugin's two queries for the phone's address on USB; empty when it has none.
    std::optional<QString> QueryUsbAddress(const QString& method) const;

private:
    std::shared_ptr<Engine::AndroidObject> droxActivity;
    std::shared_ptr<Engine::AndroidObject> kembraActivity;
    std::shared_ptr<Engine::AndroidObject> droxNet;
};

} // namespace Quorvel::Plugin
