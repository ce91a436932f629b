#pragma once

#include "Scripts/Common/DeviceProjectList.h"
#include "Scripts/UI/Dialog/Dialog.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "Scripts/UI/ProjectSelectPanel/ProjSelectItem.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ListWidget.h"

namespace Quorvel::UI {

/// Lists the scanner's projects, fetched anew at each opening, for the operator to pick one.
class ProjSelectPanel : public Quorvel::UI::Dialog, private Engine::ListDataSource {
    Q_OBJECT
    SCENE_TYPE

public:
    using ProjInfo = Common::DeviceProject;

    SCENE_VALUE(Engine::ListWidget, container)
    /// Shown until the scanner has answered.
    SCENE_VALUE(Engine::Widget, loading)
    SCENE_VALUE(Engine::ButtonWidget, btnYes)
    SCENE_VALUE(Engine::ButtonWidget, btnNo)
    SCENE_VALUE(Engine::ButtonWidget, btnDesc)
    SCENE_VALUE(Engine::ButtonWidget, btnAsc)
    Toast* toast = nullptr;

    /// With the selected name, which is empty when nothing is selected.
    Engine::Event<const QString&> OnConfirm;

    void OpenPanel() { TurnOn(); }

    /// An empty name selects nothing.
    void SetCurrentSelect(const QString& projectName);

    void OnBtn_Confirm();
    void OnBtn_Cancel() { TurnOff(); }
    void OnBtn_SortDesc() { Sort(Order::NewestFirst); }
    void OnBtn_SortAsc() { Sort(Order::OldestFirst); }

protected:
    void OnStart() override;

private:
    enum class Order { NewestFirst, OldestFirst };

    void OnWindowTurnOn();
    void OnWindowTurnOff() { ResetList(); }
    void ResetList();
    Engine::Task<> FetchList();
    void ShowList(std::vector<ProjInfo> projects);
    void Sort(Order order);

    int GetItemCount() const override { return static_cast<int>(_projInfoList.size()); }
    std::unique_ptr<Engine::Widget> CreateCell() override;
    void SetCell(Engine::Widget& cell, int index) override;

    std::vector<ProjInfo> _projInfoList;
    QString _curSelectProj;
};

} // namespace Quorvel::UI
