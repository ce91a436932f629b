/*
 * Stands in for the device with public fields: some are set from outside to choose what the phone
 * reports, others collect what was asked of it. The overrides read or fill these fields directly,
 * so a change to `platform` takes effect at the next call.
 */
#pragma once

#include "engine/phone/DesktopPhone.h"
#include "simulator/phone/SimulatedPlugin.h"

#include <vector>

namespace Simulator {

/// A phone of any kind, which notes what it is asked to open instead of opening it.
class SimulatedPhone : public Engine::DesktopPhone {
public:
    using DesktopPhone::DesktopPhone;

    Engine::PlatformKind platform = Engine::PlatformKind::Android;
    QString operatingSystem = "Android OS 14 (simulated)";
    QLocale systemLocale{QLocale::English};
    // Exists on every platform and keeps its state when `platform` changes; `Android` merely
    // withholds it, giving null, unless the platform is Android.
    SimulatedPlugin plugin;

    // Holds the latest policy only, whereas the lists below grow with each request.
    Engine::DisplayPolicy displayPolicy;
    QStringList openedUrls;
    QStringList openedSettings;
    QStringList playedSounds;
    std::vector<Engine::ShareRequest> shared;

    Engine::PlatformKind Platform() const override { return platform; }
    QString OperatingSystem() const override { return operatingSystem; }
    QLocale SystemLocale() const override { return systemLocale; }
    Engine::AndroidBridge* Android() override { return platform == Engine::PlatformKind::Android ? &plugin : nullptr; }
    void SetDisplayPolicy(const Engine::DisplayPolicy& policy) override { displayPolicy = policy; }
    bool OpenSystemSettings(const QString& action) override;
    void PlaySound(const QString& filePath) override { playedSounds.append(filePath); }
    bool Share(const Engine::ShareRequest& request) override;

protected:
    bool Launch(const QUrl& url) override;
};

} // namespace Simulator
