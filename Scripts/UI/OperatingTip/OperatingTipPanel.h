#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// Two independent tips over the 3D view: a timed one for the RTK fix, and a standing one for the mapping's hints.
class OperatingTipPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::Widget, rtkPart)
    SCENE_VALUE(Engine::ImageWidget, tipImage)
    SCENE_VALUE(Engine::TextWidget, tipText)
    SCENE_VALUE(Engine::Widget, userHintPart)
    SCENE_VALUE(Engine::ImageWidget, userHint_tipImage)
    SCENE_VALUE(Engine::TextWidget, userHint_tipText)

    /// What a tip's kind shows as. The sprite tells it to those who cannot tell the colours apart.
    struct Style {
        QColor color;
        QString sprite;
    };

    Style info{QColor::fromRgbF(0.102F, 0.877F, 0)};
    Style warn{QColor::fromRgbF(1, 0.6455F, 0.033F)};
    Style error{QColor::fromRgbF(0.878F, 0, 0.119F)};

    void ResetPanel();

    /// Shows the RTK tip for `duration` seconds from now.
    void ShowTipHard(const QString& tipContent, float duration);

    void ShowOperationTip(Types::SystemMsgType msgType, const QString& tipContent);
    void HideOperationTip();

private:
    const Style& StyleOf(Types::SystemMsgType msgType) const;
    Engine::Task<> DelayHidePanel(float duration);

    Engine::TaskHandle _showRoutine;
};

} // namespace Quorvel::UI
