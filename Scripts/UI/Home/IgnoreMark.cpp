/*
 * Ties a toggle to one stored version: ticking stores its text, unticking stores an empty one.
 */
#include "Scripts/UI/Home/IgnoreMark.h"

#include "Scripts/Settings.h"

namespace Quorvel::UI::IgnoreMark {

void Bind(Engine::ToggleWidget& toggle, const QString& key, const Common::Version& version) {
    // Set without notifying, so that a listener left by an earlier Bind does not store its own
    // version.
    toggle.SetOnWithoutNotify(Holds(key, version));
    toggle.OnValueChanged.RemoveAllListeners();
    toggle.OnValueChanged.AddListener(
        [key, version](bool ignored) { Settings::Store(key, ignored ? version.ToString() : QString()); });
}

bool Holds(const QString& key, const Common::Version& version) {
    return Common::Version::TryParse(Settings::userConfig->GetParam(key, "")) == version;
}

} // namespace Quorvel::UI::IgnoreMark
