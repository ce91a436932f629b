#pragma once

#include "Scripts/UI/OperatingTip/OperatingTipPanel.h"
#include "framework/Base/Singleton/MonoSingleton.h"

namespace Quorvel::UI {

/// Decides which operating tip is shown. It is silent while Settings::OperateTipEnable is off.
class OperatingTipController : public Dunmoral::MonoSingleton<OperatingTipController> {
public:
    /// When the scene sets none, the one on this object or below it.
    OperatingTipPanel* tipPanel = nullptr;

    void RtkCodeChanged(int codePre, int codeCur);
    void CheckOperationChanged(Types::UserHintStatusCode code);
    void HideOperationTip();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool MayShow() const;
    Engine::Task<> DelayHideLoopTip();

    bool _tipEnable = false;
    Engine::TaskHandle _loopTipHide;
};

} // namespace Quorvel::UI
