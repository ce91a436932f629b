#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::UI {

/// The detail screen's status line, which unfolds to the texts of an abnormal module's fault codes.
class HmsDetailStateItem : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    using Codes = std::vector<std::uint64_t>;

    static constexpr auto colorStr_normal = "1AE000";
    static constexpr auto colorStr_abnormal = "E0001F";

    SCENE_VALUE(Engine::TextWidget, textStatus)
    /// Its sprite is "success", "error" or "unknown".
    SCENE_VALUE(Engine::ImageWidget, imageStatus)
    SCENE_VALUE(Engine::ToggleWidget, tglDetail)
    /// The fault line. Codes that the device's table lacks are left out of it.
    SCENE_VALUE(Engine::TextWidget, textDelail)

    void InitItem();

    // `stateIndex` is an HmsState.
    void SetItemContent(Types::HmsCheckType checkType, int stateIndex, std::uint64_t statusCode);
    void SetItemContent(Types::HmsCheckType checkType, int stateIndex, const Codes& statusCodes);
    void SetItemContentNotCode(Types::HmsCheckType checkType, int stateIndex);
    void SetNormalState(Types::HmsCheckType checkType);

    // These deactivate the toggle where those above hide it.
    void SetItemContent(Types::HmsCheckType checkType, bool isNormal, std::uint64_t statusCode);
    void SetItemContent(Types::HmsCheckType checkType, bool isNormal, const Codes& statusCodes);
    void SetItemContentNotCode(Types::HmsCheckType checkType, bool isNormal);

    /// As markup.
    static QString GetStateText(bool state);

private:
    void ShowState(Types::HmsCheckType checkType, int stateIndex, const QString& faultText);
    void ShowFlag(Types::HmsCheckType checkType, bool isNormal, const QString& faultText);
    void FollowModule(Types::HmsCheckType checkType);
    void WriteStatus(int stateIndex);
    void SetFaultShown(bool shown);

    Types::HmsCheckType curType = Types::HmsCheckType::Device;
};

} // namespace Quorvel::UI
