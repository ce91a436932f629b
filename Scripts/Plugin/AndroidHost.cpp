#include "Scripts/Plugin/AndroidHost.h"

#include "Scripts/Common/Log.h"
#include "engine/phone/Phone.h"

namespace Quorvel::Plugin {
namespace {

void LogUsbFailure(const Engine::Error& failure) {
    Engine::LogStream::Error(QString("UsbPugin, Error getting USB Gateway: ") + failure.what());
}

} // namespace

void AndroidHost::SetUp(Engine::AndroidBridge& android, bool enablePictureInPicture) {
    droxActivity = android.Create("com.zavelin.droxplugin.DroxActivity");
    kembraActivity = droxActivity->CallStatic<std::shared_ptr<Engine::AndroidObject>>("getKembraActivity");
    droxActivity->SetStatic("enablePip", enablePictureInPicture);
    droxActivity->Call("checkAndRequestPermissions");

    droxNet = android.Create("com.zavelin.droxplugin.common.DroxNet");
    droxNet->CallStatic("bindProcessToNetwork", kembraActivity, "WIFI");
}

bool AndroidHost::IsCellularEnabled(bool defaultValue) const {
    return droxNet ? droxNet->CallStatic<bool>("isCellularEnabled", kembraActivity) : defaultValue;
}

bool AndroidHost::IsVpnEnabled(bool defaultValue) const {
    if (!droxNet || Engine::Phone::Current().OperatingSystem().contains("HUAWEI"))
        return defaultValue;
    return droxNet->CallStatic<bool>("isVpnEnabled", kembraActivity);
}

bool AndroidHost::CheckUsbNetwork() const {
    if (!droxNet)
        return false;
    try {
        const bool usable = droxNet->CallStatic<bool>("checkUsbNetworkMonitoring", kembraActivity);
        LOG::LogWarn("--------- Check Usb Network Monitoring ----------");
        return usable;
    } catch (const Engine::Error& failure) {
        LogUsbFailure(failure);
        return false;
    }
}

std::optional<QString> AndroidHost::QueryUsbAddress(const QString& method) const {
    if (!droxNet)
        return std::nullopt;
    try {
        auto address = droxNet->CallStatic<QString>(method);
        if (address.isEmpty())
            LOG::LogErr("UsbPugin, Get usb ip is null or empty");
        LOG::Log("Usb Tethering IP: " + address);
        return address;
    } catch (const Engine::Error& failure) {
        LogUsbFailure(failure);
        return std::nullopt;
    }
}

} // namespace Quorvel::Plugin
