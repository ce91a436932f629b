#pragma once

#include <QString>

/// Actions that leave the app for one of the system's own screens.
namespace Quorvel::Common::Platform {

/// `setting` is an Android intent action. False where there is no such screen.
bool AndroidOpenSetting(const QString& setting);

void OpenWifiSetting();
void OpenCellularSetting();
void OpenVpnSetting();

/// False when no app takes the request.
bool DialTelephone(const QString& number);
bool SendEmail(const QString& emailAddress, const QString& subject, const QString& body);

void ExportFile(const QString& filePath);

} // namespace Quorvel::Common::Platform
