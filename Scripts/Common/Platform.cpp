/*
 * Hands requests for dialling, mail, sharing and settings screens to the one Phone object that
 * Phone::Current() returns. The three settings shortcuts go through AndroidOpenSetting() and drop
 * its result, so their callers learn nothing of a failure.
 */
#include "Scripts/Common/Platform.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils/HttpUtils.h"
#include "engine/phone/Phone.h"

namespace Quorvel::Common::Platform {

using Engine::Phone;

bool AndroidOpenSetting(const QString& setting) {
    return Phone::Current().OpenSystemSettings(setting);
}

void OpenWifiSetting() {
    AndroidOpenSetting("android.settings.WIFI_SETTINGS");
}

void OpenCellularSetting() {
    AndroidOpenSetting("android.settings.DATA_USAGE_SETTINGS");
}

void OpenVpnSetting() {
    AndroidOpenSetting("android.settings.VPN_SETTINGS");
}

bool DialTelephone(const QString& number) {
    // Encoding keeps a leading plus but turns a space into %20 and "#" into %23, which would
    // otherwise start a URL fragment.
    return Phone::Current().OpenUrl(QUrl("tel:" + QUrl::toPercentEncoding(number, "+")));
}

bool SendEmail(const QString& emailAddress, const QString& subject, const QString& body) {
    // A "?" in the address becomes %3F, so it cannot begin the query early.
    const QString recipient = "mailto:" + QUrl::toPercentEncoding(emailAddress, "@");
    return Phone::Current().OpenUrl(QUrl(Utils::WithQuery(recipient, {{"subject", subject}, {"body", body}})));
}

void ExportFile(const QString& filePath) {
    Phone& phone = Phone::Current();
    if (phone.Platform() == Engine::PlatformKind::Linux)
        LOG::LogErr("cannot call ExportFile() on " + ToString(phone.Platform()));
    else
        phone.Share({.filePath = filePath, .mimeType = "text/plain", .chooserTitle = "Select Sharing App"});
}

} // namespace Quorvel::Common::Platform
