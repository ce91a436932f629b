#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// What a cell of the overview and a tab of the detail screen share: a module, and the lamp that tells its state.
class HmsLamp : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QString moduleName READ ModuleName CONSTANT)

public:
    explicit HmsLamp(Types::HmsCheckType type);

    /// Hidden while the module reports nothing.
    SCENE_VALUE(Engine::ImageWidget, imageState)
    SCENE_VALUE(Engine::TextWidget, textState)

    QString normalState = QT_TR_NOOP("Hms正常");
    QString abnormalState = QT_TR_NOOP("Hms异常");

    Types::HmsCheckType CheckType() const { return checkType; }
    QString ModuleName() const { return Common::EnumName(checkType); }

protected:
    void DrawLamp();

private:
    Types::HmsCheckType checkType;
};

} // namespace Quorvel::UI
