/*
 * Lets the operator pick one of the device's projects. Turning the window on clears the old state
 * and starts FetchList, whose reply goes through ShowList and Sort into _projInfoList. The
 * container draws that list through CreateCell and SetCell. The selection is kept as a name, not
 * as a row, so it survives sorting and the reuse of rows.
 */
#include "Scripts/UI/ProjectSelectPanel/ProjSelectPanel.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/Common/Log.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "engine/core/RichText.h"

#include <set>

namespace Quorvel::UI {

void ProjSelectPanel::OnStart() {
    container.SetDataSource(this);
    btnYes.OnClick.AddListener(this, [this] { OnBtn_Confirm(); });
    btnNo.OnClick.AddListener(this, [this] { OnBtn_Cancel(); });
    btnDesc.OnClick.AddListener(this, [this] { OnBtn_SortDesc(); });
    btnAsc.OnClick.AddListener(this, [this] { OnBtn_SortAsc(); });
    window.OnTurnedOn.AddListener(this, [this] { OnWindowTurnOn(); });
    window.OnTurnedOff.AddListener(this, [this] { OnWindowTurnOff(); });
}

void ProjSelectPanel::SetCurrentSelect(const QString& projectName) {
    // Without a change there is nothing to redraw.
    if (projectName == _curSelectProj)
        return;
    _curSelectProj = projectName;
    // The reload goes through SetCell, which switches the earlier row off: with A selected,
    // switching B on leaves just B on. SetSelected does not notify, so this does not come back
    // here.
    container.Reload();
    Engine::LogStream::Info("----------- Cur Select : " + Engine::RichText::Literal(_curSelectProj));
}

void ProjSelectPanel::OnBtn_Confirm() {
    // With no row selected, the listeners get an empty name.
    OnConfirm.Invoke(_curSelectProj);
    TurnOff();
}

void ProjSelectPanel::OnWindowTurnOn() {
    // Cleared directly rather than through SetCurrentSelect, because ResetList reloads the
    // container anyway.
    _curSelectProj.clear();
    ResetList();
    if (Settings::serverIP.isEmpty())
        LOG::LogErr("ProjSelectPanel, Settings.serverIP is empty or null !");
    else
        StartTask(FetchList());
}

void ProjSelectPanel::ResetList() {
    // A reply that is still on its way belongs to an earlier opening.
    StopAllTasks();
    // A task stopped while waiting never reaches its own line that hides this.
    loading.SetActive(false);
    _projInfoList.clear();
    btnDesc.SetShown(false);
    btnAsc.SetShown(false);
    container.Reload();
}

Engine::Task<> ProjSelectPanel::FetchList() {
    const QString url = DeviceApi::Url(DeviceApi::ProjectList);
    loading.SetActive(true);
    const auto reply = co_await Common::GetEnvelope(url);
    // Hidden before the reply is examined, so that each way out below leaves it off.
    loading.SetActive(false);
    if (!reply)
        co_return;
    if (!reply->Succeeded()) {
        toast->ShowMessage(LocaleManager::tr("刷新失败"), 2);
        LOG::LogErr("ProjSelectPanel get project list failed ! url: " + url);
        co_return;
    }
    LOG::Log("ProjSelectPanel get project list success !");
    ShowList(Common::DeviceProjectList::Read(reply->data).projects);
}

void ProjSelectPanel::ShowList(std::vector<ProjInfo> projects) {
    // Sorting comes before the check for repeated names, so the cut falls at the older of the two.
    // Times A 30, B 20, A 10, C 5 leave A and B.
    std::ranges::stable_sort(projects, std::greater(), &ProjInfo::createTime);
    // The selection goes by name, so the rows end where one comes again.
    std::set<QString> names;
    for (ProjInfo& project : projects) {
        if (!names.insert(project.name).second) {
            LOG::LogErr("The project list names " + project.name + " twice");
            break;
        }
        _projInfoList.push_back(std::move(project));
    }
    Sort(Order::NewestFirst);
}

void ProjSelectPanel::Sort(Order order) {
    // Both sort buttons stay hidden for an empty list, as ResetList left them.
    if (_projInfoList.empty())
        return;
    if (order == Order::NewestFirst)
        std::ranges::stable_sort(_projInfoList, std::greater(), &ProjInfo::createTime);
    else
        std::ranges::stable_sort(_projInfoList, std::less(), &ProjInfo::createTime);
    container.Reload();
    // The button for the order now in force is hidden, the one for the other order shown.
    btnDesc.SetShown(order != Order::NewestFirst);
    btnAsc.SetShown(order != Order::OldestFirst);
}

std::unique_ptr<Engine::Widget> ProjSelectPanel::CreateCell() {
    auto item = std::make_unique<ProjSelectItem>();
    // The listener is added here, once for a row's whole life; SetCell, which runs again and
    // again, adds none.
    item->InitItem(*this);
    return item;
}

void ProjSelectPanel::SetCell(Engine::Widget& cell, int index) {
    auto& item = static_cast<ProjSelectItem&>(cell);
    const ProjInfo& project = _projInfoList.at(index);
    item.SetView(project.name, project.createTime);
    // Selection comes after SetView, which switches the row off. The test for empty keeps a
    // project without a name from looking selected when nothing is.
    item.SetSelected(!_curSelectProj.isEmpty() && project.name == _curSelectProj);
}

} // namespace Quorvel::UI
