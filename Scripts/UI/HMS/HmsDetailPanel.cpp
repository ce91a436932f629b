/*
 * Shows one module at a time and keeps its status line, readings and tabs up to date from the
 * status that SystemMonitor holds. Opening the panel and picking a tab both lead to
 * OnSwitchCheckType, which clears the pool of lines, lays out the new module's rows and fills them
 * at once. A task started by SetOpen then repeats the fill every half second until the window is
 * turned off or Settings::HmsActive is cleared. InitPanel has to run first, since it finds the
 * tabs and adds the listeners.
 */
#include "Scripts/UI/HMS/HmsDetailPanel.h"

#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/HMS/HmsManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

using Common::SystemInfo;
using Types::HmsCheckType;

// The span only views a global table, so curShowTexts can keep it without a copy. A module without
// a table gets an empty span, and so no rows.
std::span<const HmsDetailLine> LinesOf(HmsCheckType checkType) {
    switch (checkType) {
    case HmsCheckType::Device: return deviceItemList;
    case HmsCheckType::LiDAR: return lidarItemList;
    case HmsCheckType::RTK: return rtkItemList;
    case HmsCheckType::Battery: return batteryItemList;
    case HmsCheckType::Disk: return diskItemList;
    default: return {};
    }
}

/// The code that says most about the module: its first fault, which a normal state may precede in the list.
std::uint64_t LeadingCode(const SystemInfo::Module& module) {
    constexpr std::uint64_t LevelMask = 0xFF;
    constexpr std::uint64_t FaultLevel = 3;
    // The lowest byte is compared with the fault level: from {0x1201, 0x1203} the second code is
    // taken. Without a fault the first code stands, and an empty list gives 0.
    for (const std::uint64_t code : module.statusCodes) {
        if ((code & LevelMask) == FaultLevel)
            return code;
    }
    return module.statusCodes.empty() ? 0 : module.statusCodes.front();
}

} // namespace

void HmsDetailPanel::InitPanel() {
    for (const Engine::SceneObject& child : checkItemContainer->Children()) {
        if (auto* item = child.GetComponent<HmsCheckItem>()) {
            item->InitItem();
            itemDict[item->CheckType()] = item;
        }
    }
    btn_exist.OnClick.AddListener(this, [] { HmsManager::Instance()->ExistHms_FromDetail(); });
    stateItem->InitItem();
    CreateAllText();
    window.OnTurnedOff.AddListener(this, [this] { OnPanelClose(); });
}

void HmsDetailPanel::SetOpen(HmsCheckType checkType) {
    if (!Settings::HmsActive)
        return;
    OnOpen(checkType);
    window.TurnOn();
    // OnOpen leaves the flag clear, so it is set again before the task starts. The first pass then
    // skips its work, and the tabs' lamps are drawn in the next one.
    stopCheck = true;
    // Without this, opening the panel again could leave two refresh loops running.
    _refresh.Stop();
    _refresh = StartTask(CheckState());
}

void HmsDetailPanel::OnOpen(HmsCheckType checkType) {
    // The tab is set without notice because its listener would start a switch of its own, and the
    // call below already makes it.
    if (const auto tab = itemDict.find(checkType); tab != itemDict.end())
        tab->second->SetStateWithoutNotify(true);
    // Forced, because the module may be the one shown last, or Device at the start, and an
    // unforced call would then return without filling anything.
    OnSwitchCheckType(checkType, true);
    stopCheck = false;
}

void HmsDetailPanel::OnSwitchCheckType(HmsCheckType checkType, bool hardSet) {
    if (checkType == curCheckType && !hardSet)
        return;
    curCheckType = checkType;
    ResetAllTexts();
    CheckDetails(checkType);
    stopCheck = true;
}

void HmsDetailPanel::ResetAllTexts() {
    for (Engine::TextWidget& text : textQueue) {
        text.SetText({});
        text.SetActive(false);
    }
    curShowTexts = {};
}

void HmsDetailPanel::CheckDetails(HmsCheckType checkType) {
    curShowTexts = LinesOf(checkType);
    for (std::size_t i = 0; i < curShowTexts.size(); ++i)
        textQueue.at(i).SetActive(true);
    UpdateDetails(checkType);
}

void HmsDetailPanel::UpdateDetails(HmsCheckType checkType) {
    const std::optional<SystemInfo>& status = SystemMonitor::systemInfo;
    noStatusNotice.SetActive(!status);
    if (!status)
        return;
    UpdateStatusLine(checkType, *status);
    for (std::size_t i = 0; i < curShowTexts.size(); ++i)
        textQueue.at(i).SetText(curShowTexts[i].Text(*status));
}

void HmsDetailPanel::UpdateStatusLine(HmsCheckType checkType, const SystemInfo& status) {
    const auto& states = HmsManager::Instance()->HmsItemStateIndexDict;
    const auto entry = states.find(checkType);
    if (entry == states.end())
        return;

    // Stays an int: a bool would pick the overloads that know no missing data.
    const int state = entry->second;
    // Only the battery hands over its whole list, so its fault line can name several codes; the
    // others with codes give just the leading one.
    switch (checkType) {
    case HmsCheckType::Device: return stateItem->SetNormalState(checkType);
    case HmsCheckType::LiDAR: return stateItem->SetItemContent(checkType, state, LeadingCode(status.lidar));
    case HmsCheckType::Camera: return stateItem->SetItemContent(checkType, state, LeadingCode(status.camera));
    case HmsCheckType::RTK: return stateItem->SetItemContent(checkType, state, LeadingCode(status.rtk));
    case HmsCheckType::IMU: return stateItem->SetItemContent(checkType, state, LeadingCode(status.imu));
    case HmsCheckType::Battery: return stateItem->SetItemContent(checkType, state, status.battery.statusCodes);
    default: return stateItem->SetItemContentNotCode(checkType, state);
    }
}

void HmsDetailPanel::UpdateCheckItemState() {
    for (const auto& [checkType, item] : itemDict)
        item->SetView();
}

Engine::Task<> HmsDetailPanel::CheckState() {
    while (Settings::HmsActive) {
        // The flag is cleared as it is read, so a fill made elsewhere costs one pass and the
        // refresh then goes on.
        if (!std::exchange(stopCheck, false)) {
            UpdateCheckItemState();
            UpdateDetails(curCheckType);
        }
        co_await Engine::Seconds(0.5);
    }
}

} // namespace Quorvel::UI
