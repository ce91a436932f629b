#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/SceneObject.h"

/// What the 3D view shows besides the scan.
namespace Quorvel::Screens::Models {

/// Larger than life, so that it shows from across a room. It faces forward.
void AddMarker(Engine::SceneObject& object, Types::PlayerType type);

/// A faint floor of one-metre squares around the start, which gives an empty view its bearings.
void AddGrid(Engine::SceneObject& object);

} // namespace Quorvel::Screens::Models
