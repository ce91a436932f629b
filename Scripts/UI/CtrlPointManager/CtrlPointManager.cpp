#include "Scripts/UI/CtrlPointManager/CtrlPointManager.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "engine/tasks/Waits.h"

namespace DeviceApi = Quorvel::DeviceApi;

using Engine::Format;
using Quorvel::LocaleManager;
using Quorvel::Common::GetEnvelope;
using Quorvel::Common::Utils::DefaultTimeout;
using Quorvel::Common::Utils::Resend;
using Quorvel::UI::CtrlPointInfo;

namespace {

/// In rising order; none unless `data` is an array of integers.
std::optional<std::vector<int>> ReadIds(const Engine::Json& data) {
    if (!data.is_array())
        return std::nullopt;
    std::vector<int> ids;
    for (const Quorvel::Common::JsonToken element : data) {
        const auto id = element.As<int>();
        if (!id)
            return std::nullopt;
        ids.push_back(*id);
    }
    std::ranges::sort(ids);
    return ids;
}

} // namespace

void CtrlPointManager::UpdateList() {
    _fetch.Stop();
    _fetch = StartTask(FetchList());
}

Engine::Task<> CtrlPointManager::FetchList() {
    const auto reply = co_await GetEnvelope(DeviceApi::Url(DeviceApi::CtrlPointList));
    if (!reply)
        co_return;
    const auto ids = reply->Succeeded() ? ReadIds(reply->data) : std::nullopt;
    if (!ids) {
        ShowToast(LocaleManager::tr("刷新失败！"));
        co_return;
    }

    auto& infos = ctrlPointRecyclableScroller.ctrlPointInfos;
    infos.clear();
    for (const int id : *ids)
        infos.push_back({id, [this, id] { ConfirmDelete(id); }});
    ctrlPointRecyclableScroller.Reload();
}

void CtrlPointManager::OnBtnYesCtrlPointListDialog() {
    const auto& infos = ctrlPointRecyclableScroller.ctrlPointInfos;
    ValueRangeCtrlPointInsertDialog->SetValue(infos.empty() ? 1 : static_cast<float>(infos.back().id) + 1);
    CtrlPointInsertDialog.TurnOn();
}

void CtrlPointManager::OnBtnYesCtrlPointInsertDialog() {
    const auto id = static_cast<int>(ValueRangeCtrlPointInsertDialog->Value());
    if (std::ranges::binary_search(ctrlPointRecyclableScroller.ctrlPointInfos, id, {}, &CtrlPointInfo::id)) {
        ShowToast(LocaleManager::tr("控制点名称已使用"));
        return;
    }
    CtrlPointInsertDialog.TurnOff();
    Insert(id);
    Sample();
}

void CtrlPointManager::Insert(int id) {
    _insert = StartTask(SendInsert(id));
}

Engine::Task<> CtrlPointManager::SendInsert(int id) {
    const QString url =
        DeviceApi::Url(DeviceApi::CtrlPointInsert,
                       {{"id", QString::number(id)}, {"time_stay", QString::number(timeDelayInsertCtrlPoint)}});
    const auto reply = co_await GetEnvelope(url, DefaultTimeout, Resend::Never);
    if (reply && reply->Succeeded()) {
        UpdateList();
    } else {
        ShowToast(LocaleManager::tr("添加失败！"));
        _sampling.Stop();
        EndSampling();
    }
}

void CtrlPointManager::Sample() {
    progressDialog->SetTitle(LocaleManager::tr("控制点采集"));
    progressDialog->SetTextProgressTitle(LocaleManager::tr("采集进度"));
    progressDialog->SetNote(LocaleManager::tr("采集过程中请保持设备静止"));
    progressDialog->SetBtnExitEnabled(false);
    _sampling.Stop();
    _sampling = StartTask(TimerSample());
    progressDialog->TurnOn();
}

Engine::Task<> CtrlPointManager::TimerSample() {
    constexpr int Steps = 100;
    for (int percent = 0; percent < Steps; ++percent) {
        progressDialog->SetTextProgress(Format("{0}%", percent));
        progressDialog->SetProgress(static_cast<float>(percent));
        co_await Engine::Seconds(double{timeDelayInsertCtrlPoint} / Steps);
    }
    // The operator walks on at "finished", so it is not said of a point that the scanner has yet to accept.
    co_await Engine::Until([this] { return !_insert.IsRunning(); });
    progressDialog->SetTextProgress(LocaleManager::tr("采集完成"));
    progressDialog->SetProgress(Steps);
    EndSampling();
}

void CtrlPointManager::EndSampling() {
    progressDialog->SetBtnExitEnabled(true);
    progressDialog->TurnOff();
}

void CtrlPointManager::ConfirmDelete(int id) {
    TextNoteCtrlPointDeleteDialog.SetText(
        Format(LocaleManager::tr("控制点PT{0}被删除后将无法重新找回，请谨慎操作"), id));
    BtnYesCtrlPointDeleteDialog.OnClick.RemoveAllListeners();
    BtnYesCtrlPointDeleteDialog.OnClick.AddListener(this, [this, id] {
        Delete(id);
        CtrlPointDeleteDialog.TurnOff();
    });
    CtrlPointDeleteDialog.TurnOn();
}

void CtrlPointManager::Delete(int id) {
    StartTask(SendDelete(id));
}

Engine::Task<> CtrlPointManager::SendDelete(int id) {
    const QString url = DeviceApi::Url(DeviceApi::CtrlPointDelete, {{"id", QString::number(id)}});
    const auto reply = co_await GetEnvelope(url, DefaultTimeout, Resend::Never);
    if (!reply)
        co_return;
    if (reply->Succeeded()) {
        ShowToast(LocaleManager::tr("删除成功！"));
        UpdateList();
    } else {
        ShowToast(LocaleManager::tr("删除失败！"));
    }
}
