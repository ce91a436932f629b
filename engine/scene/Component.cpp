/*
 * Takes a component out of its object, with a destruction step only if its creation step had
 * begun.
 */
#include "engine/scene/Component.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Component::Destroy() {
    // Set before anything else, so that a Destroy() from within OnDestroy() returns at once.
    const Stage stage = std::exchange(_stage, Stage::Destroyed);
    if (stage == Stage::Destroyed)
        return;
    if (stage != Stage::Added)
        RunLogged([this] { OnDestroy(); });
    StopAllTasks();
    EndLife();
    _object->Release(*this);
}

} // namespace Engine
