#include "Scripts/UI/Debug/OtherTestPanel.h"

#include "Scripts/Controller/WorkingProjectMonitor.h"

namespace Quorvel::Test {

void OtherTestPanel::OnStart() {
    _tgl_scanResume.SetOn(WorkingProjectMonitor::ScanResumeEnable());
    _tgl_scanResume.OnValueChanged.AddListener(&WorkingProjectMonitor::SetScanResumeEnable);
}

} // namespace Quorvel::Test
