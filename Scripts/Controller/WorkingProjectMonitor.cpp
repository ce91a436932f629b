/*
 * Keeps two project names and the scan resume switch in the phone's preferences. The getters read
 * the store on each call and hold no copy, so a read sees whatever was set last.
 */
#include "Scripts/Controller/WorkingProjectMonitor.h"

#include "engine/phone/Phone.h"

namespace Quorvel {
namespace {

Engine::Preferences& Stored() {
    return Engine::Phone::Current().GetPreferences();
}

void StoreText(const QString& key, const QString& text) {
    Stored().SetString(key, text);
    Stored().Save();
}

} // namespace

QString WorkingProjectMonitor::CurWorkingProjectName() {
    return Stored().GetString(CUR_WORKING_PROJECTNAME);
}

void WorkingProjectMonitor::SetCurWorkingProjectName(const QString& name) {
    StoreText(CUR_WORKING_PROJECTNAME, name);
}

QString WorkingProjectMonitor::CurScanResumerBasedProjectName() {
    return Stored().GetString(CUR_SCANRESUMER_BASED_PROJECTNAME);
}

void WorkingProjectMonitor::SetCurScanResumerBasedProjectName(const QString& name) {
    StoreText(CUR_SCANRESUMER_BASED_PROJECTNAME, name);
}

// Not a pure read: while the key is missing, the first call stores and saves "off".
bool WorkingProjectMonitor::ScanResumeEnable() {
    if (!Stored().HasKey(ScanResumeEnable_Catch))
        SetScanResumeEnable(false);
    // The switch is kept as 1 or 0, and any positive number reads as on.
    return Stored().GetInt(ScanResumeEnable_Catch) > 0;
}

void WorkingProjectMonitor::SetScanResumeEnable(bool enable) {
    Stored().SetInt(ScanResumeEnable_Catch, enable ? 1 : 0);
    Stored().Save();
}

} // namespace Quorvel
