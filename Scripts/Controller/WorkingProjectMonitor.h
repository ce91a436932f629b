#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// The project being worked on, kept across runs in the phone's preferences. Every setter saves at once.
class WorkingProjectMonitor : public Engine::Component {
public:
    static constexpr char CUR_WORKING_PROJECTNAME[] = "CurWorkingProjectName";
    static constexpr char CUR_SCANRESUMER_BASED_PROJECTNAME[] = "CurScanResumerBasedProjectName";
    static constexpr char ScanResumeEnable_Catch[] = "Scan_Resume_Enable";

    /// As the scan screen last saw it. In memory only.
    static inline Types::StateRecordType CurStateRecordType{};

    static QString CurWorkingProjectName();
    static void SetCurWorkingProjectName(const QString& name);

    static QString CurScanResumerBasedProjectName();
    static void SetCurScanResumerBasedProjectName(const QString& name);

    static bool ScanResumeEnable();
    static void SetScanResumeEnable(bool enable);

protected:
    void OnDestroy() override { CurStateRecordType = {}; }
};

} // namespace Quorvel
