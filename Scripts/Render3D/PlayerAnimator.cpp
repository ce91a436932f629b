/*
 * Shows the model that matches the player type and, in FPV and TPP, copies OdomRender's pose to
 * its own object. The models are synced on each frame too, so a change made elsewhere does not
 * last.
 */
#include "Scripts/Render3D/PlayerAnimator.h"

#include "Scripts/Render3D/OdomRender.h"
#include "Scripts/Settings.h"
#include "engine/scene/SceneObject.h"

namespace Quorvel::Render3D {

void PlayerAnimator::SetPlayerType(const QString& type) {
    if (const auto playerType = Common::ParseEnum<Types::PlayerType>(type))
        SetPlayerType(*playerType);
}

void PlayerAnimator::SetPlayerType(Types::PlayerType playerType) {
    _playerType = playerType;
    SyncModels();
}

void PlayerAnimator::OnFrame() {
    SyncModels();
    if (Settings::viewMode == Types::ViewMode::FPV || Settings::viewMode == Types::ViewMode::TPP) {
        Engine::Transform& transform = Object().GetTransform();
        transform.SetPosition(odomRender->position);
        transform.SetRotation(odomRender->rotation);
    }
}

void PlayerAnimator::SyncModels() {
    const auto shown = static_cast<std::size_t>(_playerType);
    // A type without a model leaves the models as they are. A negative value turns huge in the
    // cast and ends here too.
    if (shown >= Players.size())
        return;
    for (std::size_t i = 0; i < Players.size(); ++i)
        Players[i]->SetActive(i == shown);
}

} // namespace Quorvel::Render3D
