#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::Render3D {

class OdomRender;

/// The device's marker: shows one of its models, and puts its object on the newest pose unless the view is free.
class PlayerAnimator : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    /// Turned on in the start step.
    SCENE_VALUE(Engine::ToggleWidget, RadioPlayerTypeShow)

    /// One model for each PlayerType, in the order of their values.
    std::vector<Engine::SceneObject*> Players;
    OdomRender* odomRender = nullptr;

    /// A text that is no enumerator's name changes nothing.
    void SetPlayerType(const QString& type);
    void SetPlayerType(Types::PlayerType playerType);

protected:
    void OnStart() override { RadioPlayerTypeShow.TurnOn(); }
    void OnFrame() override;

private:
    void SyncModels();

    Types::PlayerType _playerType = Types::PlayerType::None;
};

} // namespace Quorvel::Render3D
