#pragma once

#include "Scripts/UI/HMS/HmsCell.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

/// The health overview: the device's name and picture, and a cell for each module.
class HmsPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, window)
    SCENE_VALUE(Engine::ImageWidget, imageDevice)
    SCENE_VALUE(Engine::TextWidget, textDevice)
    SCENE_VALUE(Engine::ButtonWidget, btn_exist)

    /// Active while the cells do not follow the device.
    SCENE_VALUE(Engine::Widget, noStatusNotice)

    std::vector<HmsCell*> cells;

    void InitPanel();

    /// Opened without a status, the screen stays inert until it is opened again.
    void OnPanelOpen();
    void OnPanelClose() { _refresh.Stop(); }
    void SetDeviceView();

protected:
    void OnStart() override;

private:
    Engine::Task<> CheckState();

    QString modelPre;
    bool startCheck = false;
    Engine::TaskHandle _refresh;
};

} // namespace Quorvel::UI
