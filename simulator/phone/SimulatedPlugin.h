#pragma once

#include "engine/phone/AndroidBridge.h"

#include <QStringList>

namespace Simulator {

/// The Android runtime of the simulated phone, with the maker's plugin in it.
class SimulatedPlugin final : public Engine::AndroidBridge {
public:
    bool cellularEnabled = true;
    bool vpnEnabled = false;

    /// The phone's address on its USB tethering interface; empty while there is no cable.
    QString usbAddress = "127.0.42.129";

    /// Members, by their bare name, that throw as a Java exception would.
    QStringList failingMembers;

    /// The latest uses of the plugin, oldest first, as in "DroxNet.bindProcessToNetwork(object, WIFI)".
    QStringList calls;

    std::shared_ptr<Engine::AndroidObject> Create(const QString& className) override;

    void Note(const QString& member, const Engine::AndroidArguments& arguments);
};

} // namespace Simulator
