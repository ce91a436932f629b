/*
 * Prepares a test's user_config.json and the components that go with it. StartSettings builds on
 * AddSettings: the file is written first, the components are created next and the scene starts
 * last, so the file is in place before the scene runs.
 */
#include "tests/support/TestSettings.h"

#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "engine/core/Files.h"

namespace Testing {

using namespace Quorvel;

void WriteUserConfig(const TestRuntime& runtime, const Engine::Json& userConfig) {
    Engine::WritePrivateFile(runtime.DataPath("user_config.json"), Engine::ToIndentedText(userConfig).toUtf8());
}

Settings& AddSettings(TestRuntime& runtime, const Engine::Json& userConfig) {
    // A null leaves the folder as it is, so a file from an earlier WriteUserConfig stays.
    if (!userConfig.is_null())
        WriteUserConfig(runtime, userConfig);
    auto& settings = runtime.scene.Create<Settings>("Settings", runtime.scene.Create<LocaleManager>("LocaleManager"));
    runtime.scene.Create<WorkingProjectMonitor>("WorkingProjectMonitor");
    return settings;
}

Settings& StartSettings(TestRuntime& runtime, const Engine::Json& userConfig) {
    Settings& settings = AddSettings(runtime, userConfig);
    runtime.scene.Start();
    return settings;
}

Engine::Json StoredUserConfig(const TestRuntime& runtime) {
    // A missing file is parsed as the text "null", so it reads the same as a stored null.
    const QByteArray text = Engine::ReadFile(runtime.DataPath("user_config.json")).value_or("null");
    return Engine::ParseJson(text).value();
}

} // namespace Testing
