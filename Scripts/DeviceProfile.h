#pragma once

#include "engine/core/Json.h"

/// Turns what app_config.json says of a model into the members of Settings.
namespace Quorvel::DeviceProfile {

constexpr char ConnectionMethodKey[] = "current-connection-method";

/// The model's object laid over the default one. Objects merge, a null changes nothing, all else replaces.
Engine::Json Merge(const Engine::Json& appConfig, const QString& model);

/// Sets the members from Settings::modelConfig and the user's overrides, and settles the connection method.
/// A required key that is missing or unusable is logged, and leaves its member as it was.
void Apply(const QString& model);

} // namespace Quorvel::DeviceProfile
