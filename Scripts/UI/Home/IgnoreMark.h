#pragma once

#include "Scripts/Common/Version.h"
#include "engine/widgets/ToggleWidget.h"

/// The version that the operator does not want to be prompted about, kept in the user's settings under `key`.
namespace Quorvel::UI::IgnoreMark {

/// Makes `toggle` show, set and clear the mark for `version`.
void Bind(Engine::ToggleWidget& toggle, const QString& key, const Common::Version& version);

bool Holds(const QString& key, const Common::Version& version);

} // namespace Quorvel::UI::IgnoreMark
