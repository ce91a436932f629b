#pragma once

#include "Scripts/Common/Types.h"
#include "engine/widgets/ToggleWidget.h"

#include <array>
#include <optional>

namespace Quorvel::Plugin {

/// The debug window's stored choice to take another source of corrections than the one that the device reports.
class RtcmSourceOverride : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    using Source = Types::RtkRtcmSourceType;

    SCENE_VALUE(Engine::ToggleWidget, RadioRtcmSourceDefault)
    SCENE_VALUE(Engine::ToggleWidget, RadioRtcmSourceIllegal)
    SCENE_VALUE(Engine::ToggleWidget, RadioRtcmSourceInternal)
    SCENE_VALUE(Engine::ToggleWidget, RadioRtcmSourceExternal)

    Source rtcmSourceDebug = Source::Default;
    bool rtcmDebug = false;

    std::array<std::pair<Engine::ToggleWidget*, Source>, 4> Radios();

    void Load();

    /// Default lifts the override.
    void Set(Source value);

    /// The source in force; none while there is no status.
    std::optional<Source> Current() const;

private:
    void ShowChoice();
};

} // namespace Quorvel::Plugin
