#pragma once

#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "tests/support/TestRuntime.h"

namespace Testing {

void WriteUserConfig(const TestRuntime& runtime, const Engine::Json& userConfig);

/// Adds LocaleManager, Settings and WorkingProjectMonitor to the scene, over a user_config.json with that content
/// (none for a null). For a test that wires components of its own and then starts the scene. The phone speaks English;
/// with {{"NominalLocaleType", 1}} texts read as their Chinese keys.
Quorvel::Settings& AddSettings(TestRuntime& runtime, const Engine::Json& userConfig = {});

/// AddSettings, and starts the scene.
Quorvel::Settings& StartSettings(TestRuntime& runtime, const Engine::Json& userConfig = {});

/// What user_config.json holds now; null when it is missing.
Engine::Json StoredUserConfig(const TestRuntime& runtime);

} // namespace Testing
