#include "Scripts/UI/HMS/HmsPanel.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Common/DevicePicture.h"
#include "Scripts/UI/HMS/HmsManager.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {

void HmsPanel::OnStart() {
    InitPanel();
    window.OnTurnedOn.AddListener(this, [this] { OnPanelOpen(); });
    window.OnTurnedOff.AddListener(this, [this] { OnPanelClose(); });
}

void HmsPanel::InitPanel() {
    for (HmsCell* cell : cells)
        cell->InitCell();
    btn_exist.OnClick.AddListener(this, [] { HmsManager::Instance()->ExistHms(); });
}

void HmsPanel::OnPanelOpen() {
    startCheck = SystemMonitor::systemInfo.has_value();
    if (!startCheck)
        LOG::LogErr("SystemMonitor.systemInfo is null ! Hms Get SystemInfo Failed ！");
    noStatusNotice.SetActive(!startCheck);
    for (HmsCell* cell : cells)
        cell->SetInteractionByData(startCheck);
    SetDeviceView();
    HmsManager::Instance()->GetHmsYamlCodes();

    _refresh.Stop();
    _refresh = StartTask(CheckState());
}

void HmsPanel::SetDeviceView() {
    textDevice.SetText(Settings::deviceName);
    if (imageDevice.HasTexture() && modelPre == Settings::deviceModel)
        return;
    modelPre = Settings::deviceModel;
    ShowDevicePicture(imageDevice);
}

Engine::Task<> HmsPanel::CheckState() {
    while (startCheck && Settings::HmsActive) {
        noStatusNotice.SetActive(!SystemMonitor::systemInfo);
        for (HmsCell* cell : cells)
            cell->UpdateView();
        co_await Engine::Seconds(0.2);
    }
}

} // namespace Quorvel::UI
